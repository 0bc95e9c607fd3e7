#include "ruzol/windows/type_users.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/pass_through.h"
#include "wemba/file_drop.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

constexpr int GroupOfUsers = -1;

class TypeUserForm : public FormProcedure {
public:
    explicit TypeUserForm(TypeUserFormWindow& w) : FormProcedure("fTFATRTypeUsers", w, FAT3), w_(w) {
        SetTitles("Record Will Be Added", "Record Will Be Changed");
        Prime(FAT3.TrType, FAT2.TrType);
        OnAccepted(w.login, [this] { ShowFullName(); });
    }

private:
    Level Init() override {
        access::ds_UsersEx(AppNumQueue, users_);
        OfferLogins();
        ShowFullName();
        return Level::Proceed;
    }

    void OfferLogins() {
        std::vector<Choice> logins;
        for (const access::User& user : users_)
            if (user.userGroup != GroupOfUsers)
                logins.push_back({user.login, user.login});
        std::ranges::sort(logins, {}, &Choice::text);
        w_.login.setChoices(std::move(logins));
    }

    void ShowFullName() {
        const auto user = std::ranges::find(users_, FAT3.LoginID.get(), &access::User::login);
        if (user != users_.end())
            w_.fullName.value = user->name();
    }

    TypeUserFormWindow& w_;
    std::vector<access::User> users_;
};

} // namespace

void FTFATRTYPEUSERS() {
    TypeUserFormWindow w;
    TypeUserForm(w).Run();
}

void COPYUSERFA(const std::string& fromType) {
    CopyUsersWindow w;
    w.from.value = fromType;
    Procedure procedure("CopyUserFA", w);
    FileDropClass targets(procedure, w.to, FAT2, FAT2.TrType, FAT2.TrType,
                          "(FAT2:SiteID >= Glo:SiteID1 and FAT2:SiteID <= Glo:SiteID2) and (FAT2:TrType <> FromID)");
    targets.Bind("FromID", fromType);
    procedure.OnAccepted(w.ok, [&] {
        const bool copied = SqlPassThrough(
            sql::format(R"(NoResultCall "DBA".FACopyFATrTypeUsers({}, {}))", w.from.value, w.to.value), OnError::Box());
        procedure.Close(copied ? ResponseCompleted : ResponseCancelled);
    });
    procedure.Run();
}

} // namespace kestrova::ruzol
