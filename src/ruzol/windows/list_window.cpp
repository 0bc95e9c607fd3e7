/*
 * Builds the insert, change and delete buttons in a chosen look, and the default layout of a list
 * window. The style decides the button look and which header controls are placed. A derived
 * window's constructor runs after this layout is made and may arrange its own instead.
 */
#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {
namespace {

struct UpdateButtonTexts {
    const char *name, *worded, *brief, *image, *tip;
};

Button updateButton(const UpdateButtonTexts& texts, UpdateButtons::Look look, const std::string& suffix) {
    const bool icons = look == UpdateButtons::Icons;
    // Hidden buttons keep the worded caption, since only Icons and Short are tested for. With
    // Icons the caption is empty and the image is set.
    return {texts.name + suffix,
            icons ? "" : (look == UpdateButtons::Short ? texts.brief : texts.worded),
            {.hidden = look == UpdateButtons::Hidden, .tip = texts.tip, .image = icons ? texts.image : ""}};
}

} // namespace

UpdateButtons::UpdateButtons(Look look, const std::string& suffix)
    : insert(updateButton({"?INSERT", "&Insert", "ADD", "Insert.gif", "Insert new record."}, look, suffix)),
      change(updateButton({"?CHANGE", "&Change", "Edit", "Edit.gif", "Change current record."}, look, suffix)),
      remove(updateButton({"?DELETE", "&Delete", "Delete", "Delete.gif", "Delete current record."}, look, suffix)) {}

// Members are built in the order they are declared, so `style` must stay ahead of `list`, `update`
// and `exit`, which read it.
ListWindow::ListWindow(std::string caption, std::vector<Column> columns, const ListStyle& listStyle)
    : Window(std::move(caption)), style(listStyle), list(style.listName, std::move(columns)), update(style.update),
      exit("?EXIT", style.exit, {.image = "Exit.gif"}) {
    cancelButton = &exit;
    arrange(column(header(), list, buttonBar()));
}

Item ListWindow::header() {
    const std::vector<Item> none;
    return row(style.search ? search.items() : none, stretch(), style.sort ? sort.items() : none);
}

} // namespace kestrova::ruzol
