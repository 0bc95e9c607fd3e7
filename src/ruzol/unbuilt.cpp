// Stand-ins until the windows are built; a real definition takes precedence.
#include "ruzol/ruzol.h"

#include <stdexcept>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace kestrova::ruzol {

// The weak attribute makes the linker take an ordinary definition of the same function instead of
// this one, without a clash. It goes by the whole signature: namespace, name and parameter types
// must agree, or the other definition becomes a separate function and calls to this one still
// throw. The same holds for each function below.
[[gnu::weak]] void TFATRTYPE() {
    // The exception goes up to the caller, so nothing after the call runs unless it is caught on
    // the way.
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFATRTYPE() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFATRTYPEUSERS() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void COPYUSERFA(const std::string& fromType) {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFANUMBERING() {
    throw std::logic_error("not built yet");
}
// Both types and their order count in the symbol: the text first, then the int.
[[gnu::weak]] void FTFANUMBERING(const std::string& numbering, int periodId) {
    throw std::logic_error("not built yet");
}
// The underscore belongs to the name; a definition without it would leave this one in force.
[[gnu::weak]] void TFA_KVEMPLOYEE() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAKVEMPLOYEE() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFACATEGORY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFALOCATION() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAPARENTCATEGORY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAPARENTLOCATION() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAPARENTGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFACATEGORY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFALOCATION() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFADEPARTMENT() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFADEPARTMENT() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAKVCOUNTRY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAGLGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAGLGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAGLGROUPDETAIL() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void CHOOSE_FAGLGROUP_FORM() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAGLGROUPDETAIL2() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAGLGROUPDETAIL() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FABROWSEGLCOA() {
    throw std::logic_error("not built yet");
}
// The numbered functions from here to SELECTFAGLCOANEW7 are separate symbols, so a real definition
// of one leaves the others throwing.
[[gnu::weak]] void SELECTFAGLCOANEW() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAGLCOANEW2() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAGLCOANEW3() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAGLCOANEW4() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAGLCOANEW6() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAGLCOANEW7() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAHEADER1() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAHEADER2() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAHEADER3() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAHEADER4() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAHEADER1() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAHEADER2() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAHEADER3() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAHEADER4() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEM() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAITEMS() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAITEMADDITIONALREMARKS() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFABALANCE() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFABALANCE() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEMHISTORY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEMEXTFILES() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFAITEMEXTFILES() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFABOM() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFABOM() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEMGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEMCATEGORY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEMGLGROUP() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAITEMDEPT() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FABROWSEENTITY() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FABROWSELOCATION() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FABROWSECARETAKER(const std::string& entityId) {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FABROWSEITEM2() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAITEMADD() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void SELECTFAITEMDISP() {
    throw std::logic_error("not built yet");
}
// The asset lookup of the transfer line form calls this with the date in FAT and the result of
// TypeSiteID. While this body is the one linked, opening that lookup throws; an asset id that is
// typed in goes through LineAssetCheck and does not come here.
[[gnu::weak]] void SELECTFAITEMTRF(runtime::Date transferDate, const std::string& siteId) {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FASELECTXRPERIOD(int rateId, int all) {
    throw std::logic_error("not built yet");
}
// TransferMoves keeps the address of this function as its department lookup, so a definition must
// exist for the program to link, even if nobody opens that lookup.
[[gnu::weak]] void SELECTFADEPT() {
    throw std::logic_error("not built yet");
}
// Called from the location lookups of a transfer, old and new value alike, with the site of its
// type, which is blank until a type is chosen.
[[gnu::weak]] void SELECTFALOCATION(const std::string& siteId) {
    throw std::logic_error("not built yet");
}
// Called from the caretaker lookups of a transfer with the entity in FAT, which is read when the
// lookup is opened, so a changed entity is followed.
[[gnu::weak]] void SELECTKVEMPLOYEE(const std::string& entityId) {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FASELECTGLCOA() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFA_ADDITION() {
    throw std::logic_error("not built yet");
}
// Takes an int, as the two adjustment forms do, where FTFADISPOSAL and FTTRANSFER take nothing, so
// the five cannot share one function pointer type.
[[gnu::weak]] void FTFAADDITION(int system) {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFADISPOSAL() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFADISPOSAL() {
    throw std::logic_error("not built yet");
}
// Gives way to the definition in transfer_list.cpp, which runs the list of transfers.
[[gnu::weak]] void TFATRANSFER() {
    throw std::logic_error("not built yet");
}
// Gives way to the definition in transfer_form.cpp.
[[gnu::weak]] void FTTRANSFER() {
    throw std::logic_error("not built yet");
}
// Gives way to the definition in transfer_line_form.cpp. The transfer form calls it from its line
// update and runs FollowLines after it, a step that an exception from here would skip.
[[gnu::weak]] void FTTRANSFERDTL() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFADEBITADJUSTMENT() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFADEBITADJUSTMENT(int system) {
    throw std::logic_error("not built yet");
}
// As with TFA_ADDITION, the underscore is part of the symbol, although TFADEBITADJUSTMENT has
// none.
[[gnu::weak]] void TFA_CREDITADJUSTMENT() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FTFACREDITADJUSTMENT(int system) {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void TFAPENDINGAPPROVAL() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAPOST() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAADDREMARKS() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFAADDREMARKSDTL() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFACALCULATEDEPR() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FABROWSEKVPERIOD() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFACANCELDEPR() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFABATCHPOST() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFABATCHUNPOST() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FFATRANSFERBALANCE() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FACREATE_CLOSEPERIOD() {
    throw std::logic_error("not built yet");
}
[[gnu::weak]] void FACREATE_REOPENPERIOD() {
    throw std::logic_error("not built yet");
}

} // namespace kestrova::ruzol
