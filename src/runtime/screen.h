#pragma once

#include "runtime/frame.h"

namespace kestrova::runtime {

/// A report, ready for its preview.
struct Document {
    std::string title;
    std::string html;
    /// False allows the preview only.
    bool mayPrint = true;
};

/// Where one chain of windows is shown. It is called on the chain's thread and never waits for the user.
class Screen {
public:
    virtual ~Screen() = default;

    /// A window that the screen does not know yet opens on top of the chain's others, and blocks them.
    virtual void show(Frame frame) = 0;
    virtual void remove(int window) = 0;
    /// The chain has dealt with that many inputs, and waits for the next.
    virtual void idle(unsigned inputsTaken) = 0;

    /// To be answered with the path, or with nothing when the user cancels.
    virtual void chooseFile(const std::string& filterName, const std::string& pattern, const std::string& current) = 0;
    /// To be answered when the preview closes: with any text when the document was printed or saved, else nothing.
    virtual void preview(const Document& document) = 0;
    virtual void endProgram() = 0;
};

} // namespace kestrova::runtime
