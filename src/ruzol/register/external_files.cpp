#include "ruzol/windows/external_files.h"

#include "runtime/chain.h"
#include "runtime/launch.h"
#include "ruzol/frame/procedure.h"
#include "ruzol/shared/guarded_list.h"

#include <filesystem>

namespace kestrova::ruzol {
namespace {

/// The row's file as an image control takes it; empty without one.
std::string PicturePath() {
    std::error_code ignored;
    return std::filesystem::absolute(FAE.Path_.get(), ignored);
}

/// A row with neither flag leaves both as the row before it did.
void FollowRow(Image& preview, Button& execute) {
    if (!FAE.Stored()) // The last row was deleted.
        preview.setImage({});
    if (FAE.Picture_ != 0) {
        if (!FAE.Path_.blank())
            preview.setImage(PicturePath());
        execute.disable();
    }
    if (FAE.UseExe_ != 0) {
        preview.setImage({});
        if (!FAE.ExeName.blank() && !FAE.Path_.blank())
            execute.enable();
    }
}

void Execute() {
    if (!FAE.ExeName.blank())
        launch(FAE.ExeName, FAE.Path_.blank() ? std::vector<std::string>() : std::vector{FAE.Path_.get()});
}

/// A cancelled dialog keeps the old path, and so does a new one that would have to be cut.
void ChooseFile(Entry& entry) {
    if (entry.readOnly())
        return;
    const std::string chosen = Chain::current().chooseFile("All Files", "*.*", entry.text());
    if (const Reading path = entry.read(chosen); !path.complaint.empty())
        Message("This path cannot be stored.|" + path.complaint, "Warning", IconWarning);
    else if (!chosen.empty())
        entry.variable().assign(path.value);
}

} // namespace

void TFAITEMEXTFILES() {
    ExternalFileListWindow w;
    w.title = fmt::format("External Files for {}({})", FAI.FA_ID, FAI.Description);
    GuardedList procedure("TFAItemExtFiles", w, FAE, FTFAITEMEXTFILES, "Access|Insert|Change|Delete|Execute");
    procedure.list.SetGlobalFilter(sql::format(R"(FAE."FA_ID" = {})", FAI.FA_ID));
    procedure.list.OnSelection([&] { FollowRow(w.preview, w.execute); });
    procedure.list.OnRowAction(w.execute, Execute);
    procedure.rights.Hides("Execute", w.execute);
    procedure.Run();
}

void FTFAITEMEXTFILES() {
    ExternalFileFormWindow w;
    w.title = fmt::format("Update External File for {} ({})", FAI.FA_ID, FAI.Description);
    FormProcedure procedure("fTFAItemExtFiles", w, FAE);
    procedure.Prime(FAE.FA_ID, FAI.FA_ID);
    procedure.OnAccepted(w.choosePath, [&] { ChooseFile(w.path); });
    procedure.OnAccepted(w.chooseProgram, [&] { ChooseFile(w.program); });

    const auto showProgram = [&] { show({w.program, w.chooseProgram}, FAE.UseExe_ != 0); };
    procedure.On(Event::OpenWindow, showProgram);
    procedure.OnAccepted(w.useProgram, showProgram);

    const auto showPreview = [&] { w.preview.setImage(FAE.Picture_ != 0 ? PicturePath() : ""); };
    procedure.On(Event::OpenWindow, showPreview);
    for (const Event::Kind kind : {Event::Selected, Event::Accepted}) {
        procedure.On(kind, w.picture, showPreview);
        procedure.On(kind, w.choosePath, showPreview);
    }
    procedure.Run();
}

} // namespace kestrova::ruzol
