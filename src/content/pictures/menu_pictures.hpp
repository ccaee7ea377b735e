#pragma once

namespace qv {

class Pictures;

// The menus' pictures: the padlock of a locked character and the progress bar's indicator.
void register_menu_pictures(Pictures& pictures);

}  // namespace qv
