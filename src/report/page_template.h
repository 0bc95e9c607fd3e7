#pragma once

#include <map>
#include <string>
#include <vector>

namespace kestrova::report {

/// Texts by name, such as the columns of a row.
using Record = std::map<std::string, std::string>;

struct Contents {
    Record values;
    std::map<std::string, std::vector<Record>> lists;
};

/// HTML with mustache tags. A tag may end in a picture, {{amount @n-21.2}}, and a blank value counts as false.
/// Every value is escaped, whatever kind of tag shows it. Both operations throw Error.
class PageTemplate {
public:
    explicit PageTemplate(std::string text = {});

    std::string fill(const Contents& contents) const;

private:
    std::string text_;
};

} // namespace kestrova::report
