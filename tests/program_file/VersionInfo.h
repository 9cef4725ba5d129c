// The tree of a version resource: each node's key, value and children, in stored order.
#pragma once

#include "ByteReader.h"

#include <vector>

struct VersionNode {
    std::wstring key;
    bool isText = false;
    std::span<const std::byte> value;
    std::vector<VersionNode> children;

    // A text value without its terminating zero.
    std::wstring Text() const;
    const VersionNode* Child(std::wstring_view key) const;
};

VersionNode ParseVersionInfo(std::span<const std::byte> resource);
