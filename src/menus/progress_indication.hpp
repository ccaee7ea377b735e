#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.hpp"

namespace qv {

class Label;

// Where a run stands: its difficulty, its time and, once a boss fight is over, the boss's name.
class ProgressIndication : public Control {
public:
    static constexpr float WIDTH = 520.0f;
    static constexpr float LINE_HEIGHT = 40.0f;

    ProgressIndication();

    const std::string& get_ending_name() const { return ending_name_; }
    void set_ending_name(std::string ending_name);
    // Reads both labels again from the run's record.
    void update_display();

    // "%02d:%02d:%02d" of a run time in whole seconds.
    static std::string format_run_time(int64_t seconds);

    const Label& difficulty_label() const { return *difficulty_label_; }
    const Label& time_label() const { return *time_label_; }
    const Label& ending_name_label() const { return *ending_name_label_; }

protected:
    void ready() override;

private:
    std::string ending_name_;
    Label* difficulty_label_ = nullptr;
    Label* time_label_ = nullptr;
    Label* ending_name_label_ = nullptr;
};

}  // namespace qv
