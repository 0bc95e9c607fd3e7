#pragma once

#include <memory>
#include <string>
#include <vector>

// A window as it looks at one moment. A window's thread hands frames to the screen; they share nothing that changes.
namespace kestrova::runtime {

enum class ControlKind { Label, Display, Entry, TextBox, Check, Drop, Button, List, Image, Group, Sheet, Tab };

/// What the host's toolbar can ask of the active window.
enum class Command { First, PageUp, Up, Down, PageDown, Last, Insert, Change, Delete, Select, Ditto, Refresh };

/// What stands where. Geometry is the screen's business.
struct Layout {
    enum class Kind {
        Control,
        Text,
        /// Children from top to bottom.
        Column,
        /// Children from left to right. In a Form it takes a whole line, after the prompt of its first control.
        Row,
        /// Lines of prompt and field, the prompts aligned.
        Form,
        /// A line of a Form whose children stand under those of the other such lines.
        Cells,
        /// Empty space that takes what is left over.
        Stretch,
    };

    Kind kind = Kind::Column;
    int control = -1;
    std::string text{};
    std::vector<Layout> children{};
};

struct ColumnHead {
    std::string text;
    /// The heading that it shares with its neighbours, if any.
    std::string group;
    std::size_t characters = 0;
    bool rightAligned = false;
    /// Its cells name an image, or are empty.
    bool icons = false;
    bool fixed = false;
};

using Cells = std::vector<std::string>;

/// The rows that a list holds now: a stretch of a table that may be far longer.
struct ListState {
    std::vector<ColumnHead> heads;
    std::shared_ptr<const std::vector<Cells>> rows = std::make_shared<const std::vector<Cells>>();
    /// The number of rows[0]. A row keeps its number while the list scrolls; numbers may be negative.
    int firstRow = 0;
    /// An index into rows, or -1.
    int selected = -1;
    /// Counts the times that the selection was placed, which is when it should be brought into view.
    unsigned placements = 0;
    bool moreBefore = false;
    bool moreAfter = false;
    int sortColumn = -1;
    bool descending = false;
};

struct ControlState {
    ControlKind kind = ControlKind::Label;
    /// The use-name, such as "?FAT:TRDATE".
    std::string name;
    std::string prompt;
    std::string promptName;
    /// The value as shown, or the caption of a button, check box, tab or group.
    std::string text;
    std::string tip;
    /// One of the program's own images, or for an Image the path of a file.
    std::string image;
    std::size_t characters = 0;
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    bool checked = false;
    bool rightAligned = false;
    bool heading = false;
    bool secret = false;
    bool isDefault = false;
    std::vector<std::string> choices;
    /// The chosen entry of a drop list, or the tab of a sheet that is in front; -1 for none.
    int chosen = -1;
    ListState list;
};

enum class WindowStyle {
    Normal,
    /// A message box; the window's icon tells which kind.
    Message,
    /// No title, no border and no input: the splash and the logo.
    Bare,
};

struct Frame {
    int window = 0;
    WindowStyle style = WindowStyle::Normal;
    std::string title;
    std::string icon;
    std::shared_ptr<const Layout> layout;
    /// In screen order; the layout and the inputs name a control by its index here.
    std::vector<ControlState> controls;
    int focus = -1;
    /// Counts the times that the window itself placed the focus, which selects the text there.
    unsigned placements = 0;
    /// Why the typed text was not taken.
    std::string hint;
    std::vector<Command> commands;
};

} // namespace kestrova::runtime
