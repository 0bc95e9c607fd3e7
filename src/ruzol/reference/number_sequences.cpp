#include "ruzol/windows/number_sequences.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/reference/numbering.h"
#include "ruzol/shared/guarded_list.h"

namespace kestrova::ruzol {
namespace {

/// Says so when a type's numbering gives the period no sequence set.
bool HasSequenceSet(const std::string& kind, int periodId) {
    const bool byCalendar = kind == numbering::YearAndMonth || kind == numbering::Year;
    if (!byCalendar && kind != numbering::Continuous && kind != numbering::Periodic) {
        Message("Manual/Numbering not defined");
        return false;
    }
    if (byCalendar && !KVP.Fetch(periodId)) {
        Message(fmt::format("Period Record:{} not found", periodId));
        return false;
    }
    return true;
}

/// The database creates the counters as it draws numbers; here they can only be corrected.
class NumberSequenceForm : public FormProcedure {
public:
    NumberSequenceForm(NumberSequenceFormWindow& w, std::string kind, int periodId)
        : FormProcedure("fTFANumbering", w, FAN), kind_(std::move(kind)), periodId_(periodId) {
        SetTitles(w.title, "Change Numbering");
        InsertAllowed = DeleteAllowed = false;
    }

private:
    Level PrimeUpdate() override {
        if (Request == RequestInsert && !HasSequenceSet(kind_, periodId_))
            return Level::Stop;
        return FormProcedure::PrimeUpdate();
    }

    std::string kind_;
    int periodId_;
};

} // namespace

void TFANUMBERING() {
    NumberSequenceListWindow w;
    GuardedList procedure("TFANumbering", w, FAN, [] { FTFANUMBERING(FAT2.Numbering, GLO.CURRENTPERIOD); });
    procedure.list.SetGlobalFilter(sql::format(R"(FAN."TrType" = {})", FAT2.TrType));
    procedure.Run();
}

void FTFANUMBERING(const std::string& numbering, int periodId) {
    NumberSequenceFormWindow w;
    NumberSequenceForm(w, clip(numbering), periodId).Run();
}

} // namespace kestrova::ruzol
