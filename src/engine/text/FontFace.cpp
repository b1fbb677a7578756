/*
 * Wraps FreeType faces and the one library instance they share. Each face co-owns the library,
 * which is started when a face is opened with none alive and shut down with its last owner.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Log.h"

namespace Engine
{
namespace
{
std::shared_ptr<FT_LibraryRec_> SharedLibrary()
{
    // A weak reference does not keep the library alive by itself; once the last owner is gone, the
    // next call initialises a new one.
    static std::weak_ptr<FT_LibraryRec_> cached;
    if (auto library = cached.lock())
        return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
    {
        Log::Error("FreeType could not be initialised");
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library lib) { FT_Done_FreeType(lib); });
    cached = library;
    return library;
}
} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int faceIndex)
{
    auto library = SharedLibrary();
    if (!library)
        return nullptr;
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library.get(), path.c_str(), faceIndex, &face); error != 0)
    {
        Log::Warning("Font face {} of {} could not be opened (FreeType error {})", faceIndex, path, error);
        return nullptr;
    }
    std::unique_ptr<FontFace> result(new FontFace());
    result->library_ = std::move(library);
    result->face_ = face;
    result->path_ = path;
    return result;
}

FontFace::~FontFace()
{
    // Runs before the members are destroyed, so the face is released while library_ still holds
    // the library.
    if (face_)
        FT_Done_Face(face_);
}

bool FontFace::SetPixelSize(int pixels)
{
    // The size is remembered only after FreeType accepts it, so a refused size is tried again next
    // time.
    if (pixels == pixelSize_)
        return true;
    // A width of 0 tells FreeType to use the height for both.
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) != 0)
        return false;
    pixelSize_ = pixels;
    return true;
}

unsigned FontFace::GlyphIndex(char32_t codepoint) const
{
    return FT_Get_Char_Index(face_, static_cast<FT_ULong>(codepoint));
}

} // namespace Engine
