#include "DamagedLibrary.h"

#include <cstdint>
#include <vector>

#include "resources/PelkIds.h"
#include "winlib/StandardIds.h"
#include "winlib/rules/DialogTemplate.h"
#include "winlib/rules/StringBlock.h"

namespace {

constexpr std::uint16_t kPastAnyEnd = 0xFFFF;
constexpr unsigned kStringsPerBlock = 16;

void Write(std::span<unsigned char> bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

bool RenumberControl(std::span<unsigned char> bytes, std::uint32_t id, std::uint32_t newId) {
    winlib::DialogTemplateReader reader(bytes);
    while (const auto control = reader.NextControl()) {
        if (control->id == id) {
            Write(bytes, control->idOffset, newId, reader.Header()->extended ? 4 : 2);
            return true;
        }
    }
    return false;
}

BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
    *reinterpret_cast<WORD*>(found) = language;
    return FALSE;
}

// A copy of the resource's bytes and its language, read with the library loaded as data only.
bool ReadResource(const std::wstring& library, const ResourceDamage& damage,
                  std::vector<unsigned char>& bytes, WORD& language) {
    const HMODULE module =
        LoadLibraryExW(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return false;
    language = 0xFFFF;
    EnumResourceLanguagesW(module, damage.type, MAKEINTRESOURCEW(damage.name), FirstLanguage,
                           reinterpret_cast<LONG_PTR>(&language));
    const HRSRC found = FindResourceExW(module, damage.type, MAKEINTRESOURCEW(damage.name), language);
    const auto* data = found == nullptr
                           ? nullptr
                           : static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    if (data != nullptr)
        bytes.assign(data, data + SizeofResource(module, found));
    FreeLibrary(module);
    return data != nullptr;
}

bool StringLengthPastBlock(std::span<unsigned char> bytes) {
    const auto block = winlib::ReadStringBlock(bytes);
    if (!block)
        return false;
    Write(bytes, (*block)[AFX_IDP_PARSE_INT_RANGE % kStringsPerBlock].lengthOffset, kPastAnyEnd, 2);
    return true;
}

bool ControlCountPastTemplate(std::span<unsigned char> bytes) {
    const winlib::DialogTemplateReader reader(bytes);
    if (!reader.Header())
        return false;
    Write(bytes, reader.Header()->controlCountOffset, kPastAnyEnd, 2);
    return true;
}

bool FirstControlDataPastTemplate(std::span<unsigned char> bytes) {
    winlib::DialogTemplateReader reader(bytes);
    const auto first = reader.NextControl();
    if (!first)
        return false;
    Write(bytes, first->creationDataOffset, kPastAnyEnd, 2);
    return true;
}

bool AddButtonRenumbered(std::span<unsigned char> bytes) {
    return RenumberControl(bytes, IDC_BUTTON_ADD, 1006);
}

bool FirstBoxRenumbered(std::span<unsigned char> bytes) {
    return RenumberControl(bytes, IDC_EDIT_FIRST, 1010);
}

} // namespace

const ResourceDamage kStringPastBlock = {RT_STRING, AFX_IDP_PARSE_INT_RANGE / kStringsPerBlock + 1,
                                         StringLengthPastBlock};
const ResourceDamage kControlsPastTemplate = {RT_DIALOG, IDD_PELK_DIALOG, ControlCountPastTemplate};
const ResourceDamage kControlDataPastTemplate = {RT_DIALOG, IDD_PELK_DIALOG, FirstControlDataPastTemplate};
const ResourceDamage kNoAddButton = {RT_DIALOG, IDD_PELK_DIALOG, AddButtonRenumbered};
const ResourceDamage kFirstBoxMoved = {RT_DIALOG, IDD_PELK_DIALOG, FirstBoxRenumbered};

std::wstring DamageLibrary(const std::wstring& library, const ResourceDamage& damage) {
    std::vector<unsigned char> bytes;
    WORD language = 0;
    if (!ReadResource(library, damage, bytes, language))
        return L"the resource could not be read";
    if (!damage.apply(bytes))
        return L"the resource lacks what the damage changes";
    const HANDLE update = BeginUpdateResourceW(library.c_str(), FALSE);
    if (update == nullptr)
        return L"BeginUpdateResourceW failed with error " + std::to_wstring(GetLastError());
    if (!UpdateResourceW(update, damage.type, MAKEINTRESOURCEW(damage.name), language, bytes.data(),
                         static_cast<DWORD>(bytes.size()))) {
        const DWORD error = GetLastError();
        EndUpdateResourceW(update, TRUE);
        return L"UpdateResourceW failed with error " + std::to_wstring(error);
    }
    if (!EndUpdateResourceW(update, FALSE))
        return L"EndUpdateResourceW failed with error " + std::to_wstring(GetLastError());
    return {};
}
