#pragma once

#include "runtime/control.h"
#include "runtime/picture.h"
#include "runtime/variable.h"

// The plain controls. Lists are in list.h, and what holds other controls in layout.h.
namespace kestrova::runtime {

/// A text that the window changes or hides; one that it leaves alone can stand in the layout as it is.
class Label : public Control {
public:
    explicit Label(std::string name, std::string text = {}, Options options = {})
        : Control(ControlKind::Label, std::move(name), {}, std::move(text), std::move(options)) {}
};

/// Shows one of the program's own pictures, or the file at an absolute path.
class Image : public Control {
public:
    explicit Image(std::string name, Options options = {})
        : Control(ControlKind::Image, std::move(name), {}, {}, std::move(options)) {}
};

class Button : public Control {
public:
    Button(std::string name, std::string text, Options options = {})
        : Control(ControlKind::Button, std::move(name), {}, std::move(text), std::move(options)) {}
};

/// A control that always shows what its variable holds. Its use-name is the variable's: ?FAT:TRDATE.
class BoundControl : public Control {
public:
    Variable& variable() const { return variable_; }
    virtual bool blank() const { return variable_.blank(); }

protected:
    BoundControl(ControlKind kind, Variable& variable, std::string prompt, std::string text, Options options);

private:
    Variable& variable_;
};

/// Shows a value that cannot be typed.
class Display : public BoundControl {
public:
    Display(Variable& variable, std::string prompt, Picture picture, Options options = {})
        : Display(ControlKind::Display, variable, std::move(prompt), picture, std::move(options)) {}

    std::string text() const { return picture_.format(variable().value()); }
    const Picture& picture() const { return picture_; }
    ControlState state() const override;

protected:
    Display(ControlKind kind, Variable& variable, std::string prompt, Picture picture, Options options)
        : BoundControl(kind, variable, std::move(prompt), {}, std::move(options)), picture_(picture) {}

private:
    Picture picture_;
};

class Entry : public Display {
public:
    Entry(Variable& variable, std::string prompt, Picture picture, Options options = {})
        : Display(ControlKind::Entry, variable, std::move(prompt), picture, std::move(options)) {}

    /// Typed text must fit both the picture and the variable.
    Reading read(std::string_view typed) const;

protected:
    using Display::Display;
};

/// An entry of several lines.
class TextBox : public Entry {
public:
    TextBox(Variable& variable, std::string prompt, Picture picture, Options options = {})
        : Entry(ControlKind::TextBox, variable, std::move(prompt), picture, std::move(options)) {}
};

/// The "..." beside an entry. What was typed there reaches the lookup unchecked, and is checked afterwards.
class LookupButton : public Button {
public:
    /// Its use-name is the entry's followed by ":CL" unless the options give another.
    explicit LookupButton(Entry& entry, Options options = {})
        : Button(entry.name() + ":CL", "...", std::move(options)), entry_(entry) {}

    Entry& entry() const { return entry_; }

private:
    Entry& entry_;
};

/// Ticked is 1 and cleared is 0.
class Check : public BoundControl {
public:
    Check(Variable& variable, std::string text, Options options = {})
        : BoundControl(ControlKind::Check, variable, {}, std::move(text), std::move(options)) {}

    ControlState state() const override;
};

struct Choice {
    std::string text;
    Value value;
};

/// Reads texts and values that alternate: "Full|#1|Prorate|#2".
std::vector<Choice> choices(std::string_view textsAndValues);

/// Shows the choice whose value its variable holds, and stores the value of the choice that the user makes.
class Drop : public BoundControl {
public:
    Drop(Variable& variable, std::string prompt, std::vector<Choice> choices, Options options = {})
        : BoundControl(ControlKind::Drop, variable, std::move(prompt), {}, std::move(options)),
          choices_(std::move(choices)) {}
    /// Without choices yet; the picture gives its width.
    Drop(Variable& variable, std::string prompt, Picture picture, Options options = {});

    const std::vector<Choice>& choices() const { return choices_; }
    void setChoices(std::vector<Choice> choices) { choices_ = std::move(choices); }
    /// -1 when no choice has the variable's value.
    int chosen() const;
    bool blank() const override { return chosen() < 0; }

    ControlState state() const override;

private:
    std::vector<Choice> choices_;
    std::size_t width_ = 0;
};

namespace detail {

template <class T>
struct Holder {
    Var<T> value;
};

} // namespace detail

/// A control with a variable of its own, `value`:  Local<Entry, Date> from{"?DATE1", "From Date:", "@d6-"};
template <class BoundKind, class T = std::string>
class Local : public detail::Holder<T>, public BoundKind {
public:
    Local(const std::string& name, std::string prompt, Picture picture, Options options = {})
        : detail::Holder<T>{Var<T>(name.substr(1))},
          BoundKind(this->value, std::move(prompt), picture, std::move(options)) {}
    Local(const std::string& name, std::string text, Options options = {})
        : detail::Holder<T>{Var<T>(name.substr(1))}, BoundKind(this->value, std::move(text), std::move(options)) {}
};

} // namespace kestrova::runtime
