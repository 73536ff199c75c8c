#pragma once
// The controls of one toolbox tab bound to the rows of a settings record: each shows the value
// of its member and reports its own as a whole number, so a tab can be filled from a record
// and written into one as a whole.

#include <functional>
#include <vector>

#include "settings/motif/SettingFields.h"

namespace tidepane {

template <typename Record>
class BoundControls {
public:
    void Add(const SettingField<Record>& row, std::function<int()> value, std::function<void(int)> show) {
        controls_.push_back({&row, std::move(value), std::move(show)});
    }
    // Every control shows its member of the record.
    void Show(const Record& record) const {
        for (const Control& control : controls_) control.show(FieldValue(*control.row, record));
    }
    // Every control's value into its member of the record.
    void WriteInto(Record& record) const {
        for (const Control& control : controls_) SetFieldValue(*control.row, control.value(), record);
    }
    Record Values() const {
        Record record{};
        WriteInto(record);
        return record;
    }

private:
    struct Control {
        const SettingField<Record>* row;
        std::function<int()> value;
        std::function<void(int)> show;
    };
    std::vector<Control> controls_;
};

}  // namespace tidepane
