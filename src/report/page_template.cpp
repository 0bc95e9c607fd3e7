/*
 * Fills a mustache template with texts that are escaped beforehand. fill turns the contents into
 * mustache data, and PictureContext looks up the tags in it and applies a picture where a tag has
 * one.
 */
#include "report/page_template.h"

#include "report/error.h"
#include "runtime/picture.h"
#include "runtime/text.h"

#include <kainjow/mustache.hpp>

#include <deque>

namespace kestrova::report {
namespace {

namespace mustache = kainjow::mustache;

mustache::data escaped(const Record& record) {
    mustache::data object;
    for (const auto& [name, text] : record) {
        // The breaks are put in after escaping, which would otherwise turn them into visible text.
        const std::string html = runtime::replaceAll(mustache::html_escape(runtime::clip(text)), '\n', "<br>");
        object.set(name, html.empty() ? mustache::data(false) : mustache::data(html));
    }
    return object;
}

mustache::data escaped(const Contents& contents) {
    mustache::data object = escaped(contents.values);
    for (const auto& [name, records] : contents.lists) {
        mustache::list list;
        for (const Record& record : records)
            list.push_back(escaped(record));
        object.set(name, list);
        // A list repeats its section for each record. For a list "lines", "any_lines" lets the
        // template show something once, such as a heading, when there are records.
        object.set("any_" + name, !list.empty());
    }
    return object;
}

class PictureContext : public mustache::context<std::string> {
public:
    using context::context;

    // Splits "amount @n-21.2" at the @ into the name "amount" and the picture "@n-21.2". Lists and
    // false values are returned as they are.
    const mustache::data* get(const std::string& tag) const override {
        const std::size_t picture = tag.find('@');
        const mustache::data* found = context::get(runtime::trim(tag.substr(0, picture)));
        if (picture == std::string::npos || found == nullptr || !found->is_string())
            return found;
        return &formatted_.emplace_back(runtime::Picture(tag.substr(picture)).format(found->string_value()));
    }

private:
    // The renderer gets pointers to these texts. A deque does not move its elements when it grows
    // at the end, as a vector may.
    mutable std::deque<mustache::data> formatted_;
};

} // namespace

// Parsed here just to report a faulty template early. The text is what is kept, and fill parses it
// again.
PageTemplate::PageTemplate(std::string text) : text_(std::move(text)) {
    if (const mustache::mustache parsed(text_); !parsed.is_valid())
        throw Error(parsed.error_message());
}

std::string PageTemplate::fill(const Contents& contents) const {
    const mustache::data data = escaped(contents);
    PictureContext context(&data);
    mustache::mustache parsed(text_);
    // The values were escaped above, and a second pass would spoil their entities and line breaks.
    parsed.set_custom_escape([](const std::string& alreadyEscaped) { return alreadyEscaped; });
    try {
        return parsed.render(context);
    } catch (const std::invalid_argument& badPicture) {
        throw Error(badPicture.what());
    }
}

} // namespace kestrova::report
