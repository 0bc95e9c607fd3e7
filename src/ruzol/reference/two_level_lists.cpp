#include "ruzol/windows/two_level_lists.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {
namespace {

/// A classification whose rows stand under parents.
struct Tree {
    /// Also the access key.
    std::string procedureName;
    std::string title;
    FA_Parent& parents;
    Call parentForm;
    FileManager& children;
    const TextField& childsParent;
    Call childForm;
    std::vector<Column> columns;
    std::optional<Relation> costCenter{};
};

class TwoLevelMasterList : public ListProcedure {
public:
    TwoLevelMasterList(const Tree& tree, TwoLevelListWindow& w)
        : ListProcedure(tree.procedureName, w, tree.parents), tree_(tree), children_(*this, w.children, tree.children),
          rights_(*this, tree.procedureName, "Access|Insert|Change|Delete|Insert_Dtl|Change_Dtl|Delete_Dtl") {
        SetForm(tree.parentForm);
        list.OnSelection([this] { FollowParent(); });

        if (tree.costCenter)
            children_.AddRelation(*tree.costCenter);
        children_.SetGlobalFilter(ChildFilter());
        children_.InitUpdate(w.childUpdate.insert, w.childUpdate.change, w.childUpdate.remove, tree.childForm);
        OnAccepted(w.childUpdate.insert, [this] { return RequireParent(); });
        locator.AddList(children_);

        list.ToolbarTarget = children_.ToolbarTarget = false;
        rights_.GuardUpdates(w.update);
        rights_.GuardUpdates(w.childUpdate, "_Dtl");
    }

private:
    /// A new row takes its parent from the upper list. Without one, its form could be filled in but never saved.
    Level RequireParent() {
        if (list.Update())
            return Level::Proceed;
        Message("Select or insert a parent in the upper list first.");
        return Level::Stop;
    }

    void FollowParent() {
        if (tree_.parents.ParentID == shownParent_)
            return;
        shownParent_ = tree_.parents.ParentID;
        // The locator no longer shows that search, which would hide this parent's rows for no visible reason.
        if (!children_.SearchText().empty())
            children_.Search({});
        children_.SetGlobalFilter(ChildFilter());
    }

    std::string ChildFilter() const {
        if (shownParent_.empty())
            return "1 = 2";
        return sql::format("{} = {}", sql::Fragment{tree_.children.Expression(tree_.childsParent)}, shownParent_);
    }

    const Tree& tree_;
    /// Empty while no parent is selected.
    std::string shownParent_;
    QBRSQL1 children_;
    Rights rights_;
};

void RunTwoLevelList(const Tree& tree) {
    TwoLevelListWindow w(tree.title, tree.parents, tree.columns);
    TwoLevelMasterList(tree, w).Run();
}

} // namespace

void TFACATEGORY() {
    RunTwoLevelList({.procedureName = "TFACategory",
                     .title = "Category",
                     .parents = FAP,
                     .parentForm = FTFAPARENTCATEGORY,
                     .children = FAC,
                     .childsParent = FAC.ParentID,
                     .childForm = FTFACATEGORY,
                     .columns = CategoryColumns(),
                     .costCenter = Relation{GLC8, {FAC.CCNo, FAC.CCID}}});
}

void TFALOCATION() {
    RunTwoLevelList({.procedureName = "TFALocation",
                     .title = "Location",
                     .parents = FAP2,
                     .parentForm = FTFAPARENTLOCATION,
                     .children = FAL,
                     .childsParent = FAL.ParentID,
                     .childForm = FTFALOCATION,
                     .columns = LocationColumns()});
}

void TFAGROUP() {
    RunTwoLevelList({.procedureName = "TFAGroup",
                     .title = "Group",
                     .parents = FAP1,
                     .parentForm = FTFAPARENTGROUP,
                     .children = FAG2,
                     .childsParent = FAG2.ParentID,
                     .childForm = FTFAGROUP,
                     .columns = GroupColumns(),
                     .costCenter = Relation{GLC8, {FAG2.CCNo, FAG2.CCID}}});
}

} // namespace kestrova::ruzol
