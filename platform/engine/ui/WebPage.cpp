/*
 * Turns HTML into a title and a flat list of text blocks, and resolves the addresses of links.
 * libxml2 builds the tree, and the Walker goes through it in document order, collecting text until
 * a boundary closes it into a block. Headings and links are taken whole through textOf, so
 * elements inside them add text but no blocks of their own. White space is collapsed while text is
 * gathered and trimmed when the block is added.
 */
#include "engine/ui/WebPage.h"

#include <cstring>
#include <memory>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <libxml/uri.h>

namespace engine::ui {

namespace {

using Kind = WebPage::Kind;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Collapses runs of white space into one space, as a browser lays out text.
void appendCollapsed(std::string& out, const char* text) {
    for (const char* p = text; *p; ++p) {
        if (isSpace(*p)) {
            // Looks at what is already gathered, so runs collapse across text nodes too: "a "
            // followed by " b" gives "a b". Spaces at the start or after a line break are dropped.
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out.push_back(' ');
        } else {
            out.push_back(*p);
        }
    }
}

std::string trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    std::string out = text.substr(begin, end - begin);
    // A line break is not followed by the space that collapsed after it.
    std::string clean;
    // Drops the space on either side of a line break: "a \n b" becomes "a\nb".
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && ((i > 0 && out[i - 1] == '\n') || (i + 1 < out.size() && out[i + 1] == '\n'))) continue;
        clean.push_back(out[i]);
    }
    return clean;
}

// An exact comparison is enough, since libxml2's HTML parser puts element names in lower case.
bool named(const xmlNode* node, const char* name) {
    return node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool isBlock(const xmlNode* node) {
    for (const char* name : {"p", "div", "section", "article", "header", "footer", "main", "nav", "ul", "ol", "dl",
                             "dt", "dd", "table", "tr", "blockquote", "pre", "hr", "form", "body"}) {
        if (named(node, name)) return true;
    }
    return false;
}

std::string attribute(const xmlNode* node, const char* name) {
    // xmlGetProp hands over a copy that must be freed. A missing attribute and an empty one both
    // come out as an empty string.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::string();
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

std::string textOf(const xmlNode* node) {
    std::string out;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            appendCollapsed(out, reinterpret_cast<const char*>(child->content));
        } else if (child->type == XML_ELEMENT_NODE) {
            if (named(child, "br")) {
                out.push_back('\n');
            } else if (!named(child, "script") && !named(child, "style")) {
                out += textOf(child);
            }
        }
    }
    return out;
}

// Walks the document in order, gathering running text into the block being written and
// closing it wherever a block element, a heading, an item or a link begins or ends.
class Walker {
public:
    explicit Walker(std::vector<WebPage::Block>& blocks) : blocks_(blocks) {}

    // Takes the first of a row of siblings and visits it and those after it; null visits nothing.
    void walk(const xmlNode* node) {
        for (const xmlNode* child = node; child; child = child->next) visit(child);
    }
    // Text after the last boundary is still in running_, so this must follow the walk, or that
    // text is lost.
    void finish() { close(); }

private:
    void visit(const xmlNode* node) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            appendCollapsed(running_, reinterpret_cast<const char*>(node->content));
            return;
        }
        if (node->type != XML_ELEMENT_NODE) return;
        // The title sits in the head and is read separately by parse.
        if (named(node, "head") || named(node, "script") || named(node, "style") || named(node, "img")) return;
        if (named(node, "br")) {
            running_.push_back('\n');
            return;
        }
        for (auto [name, kind] : {std::pair{"h1", Kind::Heading1}, std::pair{"h2", Kind::Heading2},
                                  std::pair{"h3", Kind::Heading3}, std::pair{"h4", Kind::Heading3},
                                  std::pair{"h5", Kind::Heading3}, std::pair{"h6", Kind::Heading3}}) {
            if (named(node, name)) {
                // Closes the text before the heading first, so that the blocks stay in page order.
                close();
                add(kind, textOf(node));
                return;
            }
        }
        // A link splits its paragraph: "See terms now" with a link on "terms" becomes a paragraph,
        // a link and a paragraph. An anchor without a target falls through, and its text runs on
        // with its surroundings.
        if (named(node, "a") && !attribute(node, "href").empty()) {
            close();
            add(Kind::Link, textOf(node), attribute(node, "href"));
            return;
        }
        if (named(node, "li")) {
            close();
            // Saved because lists nest: after an inner item ends, the rest of the outer one is
            // still a list item.
            const Kind outer = kind_;
            kind_ = Kind::ListItem;
            walk(node->children);
            close();
            kind_ = outer;
            return;
        }
        // Inline elements close nothing; their text joins the running block.
        const bool block = isBlock(node);
        if (block) close();
        walk(node->children);
        if (block) close();
    }

    void close() {
        // Uses the kind in force, so a paragraph inside a list item becomes a list item. Closing
        // twice in a row adds nothing, as blank text is skipped.
        add(kind_, running_);
        running_.clear();
    }

    void add(Kind kind, const std::string& text, const std::string& href = std::string()) {
        std::string clean = trimmed(text);
        if (clean.empty()) return;
        blocks_.emplace_back(kind, std::move(clean), href);
    }

    std::vector<WebPage::Block>& blocks_;
    std::string running_;
    Kind kind_ = Kind::Paragraph;
};

// Searches depth first and returns the first match in document order, or null; a null node is
// allowed.
const xmlNode* findElement(const xmlNode* node, const char* name) {
    for (const xmlNode* child = node; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        if (named(child, name)) return child;
        if (const xmlNode* found = findElement(child->children, name)) return found;
    }
    return nullptr;
}

}  // namespace

WebPage WebPage::parse(const std::string& html) {
    WebPage page;
    if (html.empty()) return page;
    // Broken markup is repaired as far as possible, without messages, and the parser fetches
    // nothing from the network.
    constexpr int kOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", kOptions), &xmlFreeDoc);
    if (!doc) {
        // Without a tree the input itself becomes the one paragraph.
        page.blocks_.emplace_back(Kind::Paragraph, trimmed(html));
        return page;
    }
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (const xmlNode* title = findElement(root, "title")) page.title_ = trimmed(textOf(title));
    Walker walker(page.blocks_);
    walker.walk(root);
    walker.finish();
    return page;
}

std::string WebPage::resolve(const std::string& base, const std::string& href) {
    // A fragment names a place on the page itself, which the view does not scroll to.
    if (href.empty() || href.front() == '#') return base;
    // An origin alone stands for its top page, as a browser shows it.
    std::string from = base;
    const size_t authority = base.find("://");
    // The 3 skips the separator itself. The added slash gives a relative address a path to be
    // joined to.
    if (authority != std::string::npos && base.find_first_of("/?#", authority + 3) == std::string::npos) from += '/';
    xmlChar* built = xmlBuildURI(reinterpret_cast<const xmlChar*>(href.c_str()), reinterpret_cast<const xmlChar*>(from.c_str()));
    // An address that cannot be combined with the base is returned as written. Otherwise the
    // result belongs to the caller and is freed below.
    if (!built) return href;
    std::string resolved(reinterpret_cast<const char*>(built));
    xmlFree(built);
    return resolved;
}

}  // namespace engine::ui
