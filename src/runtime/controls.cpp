/*
 * Turns variables into what the screen shows, and checks typed text on its way back. Each state()
 * starts from that of Control and fills in what its own kind adds. Entry::read only reports a
 * value or a complaint and stores nothing. Drop keeps no selection: it looks for the variable's
 * value among its choices whenever it is asked.
 */
#include "runtime/controls.h"

#include "runtime/text.h"

#include <algorithm>

namespace kestrova::runtime {

BoundControl::BoundControl(ControlKind kind, Variable& variable, std::string prompt, std::string text, Options options)
    : Control(kind, "?" + upper(variable.name()), std::move(prompt), std::move(text), std::move(options)),
      variable_(variable) {}

ControlState Display::state() const {
    ControlState state = Control::state();
    state.text = text();
    state.rightAligned = picture_.kind() == Value::Kind::Number;
    // Zero means that the options gave no width.
    if (state.characters == 0)
        state.characters = picture_.width();
    return state;
}

Reading Entry::read(std::string_view typed) const {
    const Capacity& capacity = variable().capacity();
    Reading reading = picture().read(typed);
    // The checks below need a value that the picture could read. Both bounds are inclusive.
    if (!reading.complaint.empty())
        return reading;
    if (variable().kind() == Value::Kind::Text && length(reading.value.text()) > capacity.characters)
        reading.complaint = fmt::format("Enter at most {} characters.", capacity.characters);
    if (variable().kind() == Value::Kind::Number && reading.value.number() > capacity.highest)
        reading.complaint = fmt::format("The number cannot be above {}.", capacity.highest.text());
    if (variable().kind() == Value::Kind::Number && reading.value.number() < capacity.lowest)
        reading.complaint = fmt::format("The number cannot be below {}.", capacity.lowest.text());
    return reading;
}

ControlState Check::state() const {
    ControlState state = Control::state();
    state.checked = !blank();
    return state;
}

// In "Full|#1|Prorate|#2", "Full" first becomes a choice with itself as value, then "#1" replaces
// that value with "1". A text with no "#" piece after it keeps itself as value, and a "#" piece at
// the very start becomes a choice.
std::vector<Choice> choices(std::string_view textsAndValues) {
    std::vector<Choice> result;
    for (const std::string& piece : split(textsAndValues, "|")) {
        if (piece.starts_with('#') && !result.empty())
            result.back().value = piece.substr(1);
        else
            result.push_back({piece, piece});
    }
    return result;
}

Drop::Drop(Variable& variable, std::string prompt, Picture picture, Options options)
    : Drop(variable, std::move(prompt), std::vector<Choice>{}, std::move(options)) {
    width_ = picture.width();
}

// Where several choices have the same value, the first one wins.
int Drop::chosen() const {
    const auto found = std::find_if(choices_.begin(), choices_.end(),
                                    [&](const Choice& choice) { return variable() == choice.value; });
    return found == choices_.end() ? -1 : static_cast<int>(found - choices_.begin());
}

ControlState Drop::state() const {
    ControlState state = Control::state();
    // The picture's width, or 0 without one, is the least; a longer choice text widens it.
    std::size_t width = width_;
    for (const Choice& choice : choices_) {
        state.choices.push_back(choice.text);
        width = std::max(width, length(choice.text));
    }
    state.chosen = chosen();
    // blank() is true just when chosen() is -1, so the index is never used without a match.
    state.text = blank() ? "" : state.choices[static_cast<std::size_t>(state.chosen)];
    if (state.characters == 0)
        state.characters = width;
    return state;
}

} // namespace kestrova::runtime
