#pragma once

#include "battlefield/rooms/base_pnj.hpp"

namespace qv {

// A shopkeeper: a king hears only praise, and each reading moves on to the next conversation.
class BaseShopPNJ : public BasePNJ {
public:
    static constexpr const char* PRAISE_KING = "PRAISE_KING";
    static constexpr double PRAISE_SECONDS = 2.3;
    static constexpr float PRAISE_HEIGHT = 25.0f;

    std::vector<std::string> _get_msg_keys() const override;
    void _all_messages_read() override { ++message_number; }
    // Any player of the run wears the whole royal set.
    static bool _is_king();

protected:
    void ready() override;
};

}  // namespace qv
