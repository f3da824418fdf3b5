/// The vocabulary of DXF that reading and writing share.
#pragma once

#include <string_view>

namespace drafter::dxf {

enum class ValueType { Text, Real, Integer, Binary };
ValueType TypeOf(int code);
/// Whether y and z follow under the codes 10 and 20 higher.
bool StartsPoint(int code);

/// The number in "AC1015".
enum Version : int { kR12 = 1009, kR2000 = 1015, kR2007 = 1021, kR2010 = 1024 };

enum Code : int {
    kType = 0,
    kName = 2,
    kEntryName = 3,
    kHandle = 5,
    kVariable = 9,
    kFlags = 70,
    kSubclass = 100,
    kEmbeddedObject = 101,
    kBracket = 102,
    kDimStyleHandle = 105,
    kHardOwnerFlag = 280,
    kCloningFlag = 281,
    kBinary = 310,
    kOwner = 330,
    kPointer = 340,
    kSoftOwned = 350,
    kHardOwned = 360,
    kComment = 999,
    /// In `FileData::tags` only: the groups that follow stood before the code that is this tag's
    /// value, or at the end of their subclass when that is `kAtEnd`.
    kAnchor = -1,
    kAtEnd = -2,
};

/// No group code is higher; a line with a higher number is no group code.
inline constexpr int kHighestCode = 1071;

/// Stands in `FileData::tags` for the subclass of a record that has no markers.
inline constexpr std::string_view kUnmarked = "*";

inline constexpr std::string_view kReactorsBracket = "{ACAD_REACTORS";
inline constexpr std::string_view kExtensionBracket = "{ACAD_XDICTIONARY";
/// Encloses the pieces of one value of a record that is too long for a line.
inline constexpr std::string_view kJoinedBracket = "{DRAFTER_JOINED";
inline constexpr std::string_view kClosingBracket = "}";

/// The object that holds a byte block.
inline constexpr std::string_view kByteBlockType = "UCDITCOBJECT";
inline constexpr std::string_view kByteBlockClass = "XDictObject";
inline constexpr std::string_view kByteBlockApplication = "SAMP2";

} // namespace drafter::dxf
