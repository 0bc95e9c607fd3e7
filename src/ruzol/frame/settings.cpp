#include "ruzol/windows/settings.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/rights.h"
#include "wemba/user_settings.h"

namespace kestrova::ruzol {
namespace {

/// A form of the setup row only so that it creates that row when it is missing.
class SettingsForm : public FormProcedure {
public:
    explicit SettingsForm(SettingsWindow& w) : FormProcedure("fFASetDefault", w, FAS) {
        SetTitles("Set Default", "Set Default");
        OnOk([] {
            if (StoreUserSettings())
                return Level::Proceed;
            Message("The settings cannot be written to fa.ini in the working directory.", "Error", IconError);
            return Level::Stop;
        });
    }

private:
    void PrimeFields() override { FAS.ID = 1; }

    Level Init() override {
        LoadUserSettings();
        return Level::Proceed;
    }

    Rights rights_{*this, "fFASetDefault"};
};

} // namespace

void FFASETDEFAULT() {
    GlobalRequest = FAS.FetchBy({}) ? RequestChange : RequestInsert;
    SettingsWindow w;
    SettingsForm(w).Run();
}

} // namespace kestrova::ruzol
