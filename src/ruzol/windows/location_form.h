/*
 * Lays out the form for a location on two tabs, with OK and Cancel from FormWindow beneath them.
 */
#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct LocationFormWindow : FormWindow {
    Entry locationId{FAL.LocationID, "Location ID:", "@s10"};
    TextBox description{FAL.Description, "Description:", "@s255", {.width = 50}};
    Entry contactPerson{FAL.ContactPerson, "Contact Person:", "@s50"};
    TextBox address{FAL.Address, "Address:", "@s255", {.width = 50}};
    Entry city{FAL.City, "City:", "@s50"};
    Entry state{FAL.State, "State:", "@s50"};
    Entry country{FAL.CountryID, "Country ID:", "@s2"};
    // Refers to `country`, so it must be declared after it. The form puts the two side by side in
    // one row.
    LookupButton countryLookup{country, {.name = "?CALLLOOKUP"}};

    Tab continued{"?TAB:2", "General (cont.)"};
    Entry phones{FAL.Phones, "Phones:", "@s50"};
    Entry fax{FAL.Fax, "Fax:", "@s50"};
    Entry email{FAL.Email, "Email:", "@s50"};
    Entry parentId{FAL.ParentID, "Parent ID:", "@s10", {.readOnly = true}};
    Drop site{FAL.SiteID, "Site ID :", "@s10", {.name = "?KVS1:SITEID"}};
    Drop costCenter{FAL.CCID, "Cost Center:", "@s40", {.name = "?LOC:CCID"}};

    LocationFormWindow() {
        const Item first =
            form(locationId, description, contactPerson, address, city, state, row(country, countryLookup));
        const Item second = form(phones, fax, email, parentId, site, costCenter);
        // `arrangeGeneral` would give just the one tab, so the sheet is built here: the inherited
        // `general` holds the first form and `continued` the second.
        arrange(column(sheet(general(first), continued(second)), buttons(ok, cancel)));
    }
};

} // namespace kestrova::ruzol
