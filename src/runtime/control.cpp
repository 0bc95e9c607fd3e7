/*
 * Works out whether a control shows, is enabled or may be pressed, and copies the answers with its
 * texts into a ControlState. A control's own options and denied flags are combined with the answer
 * of its container, which asks its own container in turn. Nothing is cached, so a change to a
 * container counts at the next call.
 */
#include "runtime/control.h"

namespace kestrova::runtime {

Control::Control(ControlKind kind, std::string name, std::string prompt, std::string text, Options options)
    : kind_(kind), name_(options.name.empty() ? std::move(name) : options.name), prompt_(std::move(prompt)),
      caption_(std::move(text)), options_(std::move(options)) {}

bool Control::visible() const {
    return !options_.hidden && !denied(Off::Hide) && (container_ == nullptr || container_->visible());
}

bool Control::enabled() const {
    return !options_.disabled && !denied(Off::Disable) && (container_ == nullptr || container_->enabled());
}

// Unlike the other two, this does not ask the container.
bool Control::readOnly() const {
    return options_.readOnly || denied(Off::ReadOnly);
}

// Leaves out this control's own hidden option, yet a hidden container still blocks it.
bool Control::reachable() const {
    return enabled() && !denied(Off::Hide) && (container_ == nullptr || container_->visible());
}

ControlState Control::state() const {
    ControlState state;
    state.kind = kind_;
    state.name = name_;
    state.prompt = prompt_;
    state.promptName = options_.promptName.empty() ? name_ + ":PROMPT" : options_.promptName;
    state.text = caption_;
    state.tip = options_.tip;
    state.image = options_.image;
    state.characters = options_.width;
    state.visible = visible();
    state.enabled = enabled();
    state.readOnly = readOnly();
    state.heading = options_.heading;
    state.secret = options_.secret;
    return state;
}

void enable(const Controls& controls, bool enabled) {
    for (Control& control : controls)
        control.enable(enabled);
}

void disable(const Controls& controls) {
    enable(controls, false);
}

void show(const Controls& controls, bool shown) {
    for (Control& control : controls)
        control.show(shown);
}

} // namespace kestrova::runtime
