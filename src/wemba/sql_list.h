#pragma once

#include "wemba/list_pages.h"
#include "wemba/window_manager.h"

namespace kestrova::wemba {

/// Feeds a list control from a table and its joins. It is sorted by its first column that is no icon, with the primary
/// key breaking ties. The selected row always stands whole in the buffers, with the rows that are joined to it; in an
/// empty list they are blank.
///
/// Keys, the double click and the toolbar only ever press the list's buttons, so guards and rights hold for them too.
class QBRSQL1 : public WindowComponent {
public:
    QBRSQL1(WindowManager& manager, List& list, FileManager& table);

    void AddRelation(Relation relation) { reader_.view.AddRelation(std::move(relation)); }
    /// A condition of the suite's SQL on the aliases, built with sql::format. An open list is read anew from its top.
    void SetGlobalFilter(std::string filter);
    /// The field to sort by at first.
    void SetOrder(Variable& field) { reader_.sortField = &field; }
    /// Sorts by the field, or reverses the order when the list is sorted by it already.
    void ForceHeaderClick(Variable& field);
    /// Narrows the list to the rows whose sort column begins with the text.
    void Search(const std::string& text);

    /// Handlers that are added to these buttons afterwards are their guards: they run first, with the row freshly read.
    void InitUpdate(Button& insert, Button& change, Button& remove, Call form);
    /// In select mode the button shows and picks the row, and the list opens on the caller's value of `locate`, which
    /// by default is the field that it is sorted by.
    void InitSelect(Button& select, Variable* locate = nullptr);
    /// A button that acts on the selected row, freshly read. Afterwards the window's lists are read again.
    void OnRowAction(Button& button, Handler action);
    /// Runs whenever a row is selected or read again and when the list gets the focus, also in an empty list.
    void OnSelection(Handler handler);

    /// How many rows the list holds under its filter and search. Throws sql::Error.
    int Count() const { return reader_.Count(); }
    /// Reads the list again, staying on the selected row where it can.
    void ResetQueue();
    /// Reads the selected row into the buffers again; false without one.
    bool Update();
    bool HasRow() const { return pages_.Selected() != nullptr; }
    bool SelectMode() const { return selectButton_ != nullptr && manager_.Request == RequestSelect; }
    const Variable& SortField() const { return *reader_.sortField; }
    const std::string& SearchText() const { return reader_.search; }
    std::string SearchPrefix() const { return reader_.SearchPrefix(); }
    List& ListControl() const { return list_; }

    /// Whether the host's toolbar works on this list.
    bool ToolbarTarget = true;

protected:
    /// Opens the form; true when it completed. An override adds what goes before or after.
    virtual bool CallUpdate(RequestCode request);

    void Open() override;
    Level TakeEvent(const Event& event) override;

private:
    void Reset(bool force) override;
    void AddCommands(std::vector<Command>& commands) const override;
    void Kill() override;

    Level TakeListEvent(const Event& event);
    void TakeKey(Key key);
    void TakeCommand(Command command);
    Button* ButtonFor(Command command) const;
    bool TakesToolbar() const;
    void RunUpdate(RequestCode request);
    Level RequireRow();
    void ShowCallersValue();
    void Show(const std::function<void()>& move);
    void DescribeOrder();

    List& list_;
    ListReader reader_;
    ListPages pages_{reader_};
    Button* insertButton_ = nullptr;
    Button* changeButton_ = nullptr;
    Button* deleteButton_ = nullptr;
    Button* selectButton_ = nullptr;
    Variable* locate_ = nullptr;
    Call form_;
    /// What a lookup gives back to its caller when nothing is picked.
    std::vector<RecordImage> callersBuffers_;
    bool open_ = false;
    /// Whether the order was chosen by a click or the sort button, rather than given at the start.
    bool orderAsked_ = false;
};

} // namespace kestrova::wemba
