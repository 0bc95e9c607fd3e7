// Opening and saving the forms of an asset and of an addition.
#include "measuring.h"
#include "sql/session.h"
#include "wemba/window_manager.h"

namespace kestrova::bench {
namespace {

struct Form {
    std::string name;
    Call list;
    /// The list's button that opens it.
    std::string button;
    /// Given a number that is new each time.
    std::function<void(User&, int)> fillIn;
};

void changeAsset(User& user, int number) {
    user.enter("?FAI:ALTERNATEID", fmt::format("NEW-{}", number));
}

void enterAddition(User& user, int number) {
    user.choose("?FATRTYPE", "Purchase");
    user.enter("?FAT:FA_ID", fmt::format("N{:08}", number));
    user.choose("?CURRENCYID", "GBP");
    user.enter("?FAT:NETAMT", "1000");
}

/// The times to open and to save.
std::pair<double, double> timesOn(const Form& form, const std::string& company) {
    workOn(company);
    User user;
    user.open(form.list);
    const int list = user.frame().window;
    const double opening = best([&] {
        const double time = seconds([&] { user.press(form.button); });
        user.press("?CANCEL");
        return time;
    });
    int number = 0;
    const double saving = best([&] {
        user.press(form.button);
        form.fillIn(user, ++number);
        const double time = seconds([&] { user.press("?OK"); });
        if (user.frame().window != list)
            throw std::runtime_error(form.name + " was not saved");
        return time;
    });
    // Additions that wait for approval would keep the period from being depreciated.
    sql::run("update FA_Trans set Void_ = 1 where Approved = 0 and Void_ = 0");
    return {opening, saving};
}

} // namespace

void measureForms(const Companies& companies) {
    for (const Form& form : {Form{"asset form", TFAITEM, "?CHANGE", changeAsset},
                             {"addition form", TFA_ADDITION, "?INSERT", enterAddition}}) {
        const auto small = timesOn(form, companies.small);
        const auto large = timesOn(form, companies.large);
        report(form.name + ": opening / with 1,000", large.first, small.first, 2);
        report(form.name + ": saving / with 1,000", large.second, small.second, 2);
    }
}

} // namespace kestrova::bench
