// Parses a version resource into its nodes.
#include "VersionInfo.h"

namespace {

// Builds the tree of a version resource by recursion over one shared reader. A node reads its
// lengths, type, key and value, then takes children until the length counted from its own start is
// used up. Values are views of the resource, which must outlive the tree.
VersionNode ParseNode(ByteReader& reader) {
    const std::size_t start = reader.Offset();
    const std::uint16_t length = reader.U16();
    const std::uint16_t valueLength = reader.U16();
    VersionNode node;
    node.isText = reader.U16() == 1;
    node.key = reader.Text();
    reader.AlignTo32();
    // A text value's length counts characters, any other value's counts bytes.
    node.value = reader.Take(node.isText ? valueLength * std::size_t{2} : valueLength);
    reader.AlignTo32();
    while (reader.Offset() < start + length) {
        node.children.push_back(ParseNode(reader));
        // A node's length leaves out the padding behind it, so the reader is moved to the boundary
        // where a sibling starts.
        reader.AlignTo32();
    }
    return node;
}

} // namespace

std::wstring VersionNode::Text() const {
    ByteReader reader(value);
    std::wstring result;
    while (reader.Remaining() >= 2) {
        auto c = static_cast<wchar_t>(reader.U16());
        if (c == L'\0')
            break;
        result += c;
    }
    return result;
}

// The result points into this node's children and is null when no key matches.
const VersionNode* VersionNode::Child(std::wstring_view wanted) const {
    for (const auto& node : children)
        if (node.key == wanted)
            return &node;
    return nullptr;
}

VersionNode ParseVersionInfo(std::span<const std::byte> resource) {
    ByteReader reader(resource);
    return ParseNode(reader);
}
