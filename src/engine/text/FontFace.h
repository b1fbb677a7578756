#pragma once

#include <memory>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine
{

// One FreeType face. Faces keep the library alive, so static fonts can outlive any ordering of
// static destructors.
class FontFace
{
public:
    static std::unique_ptr<FontFace> Open(const std::string& path, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool SetPixelSize(int pixels);
    unsigned GlyphIndex(char32_t codepoint) const;
    FT_Face Handle() const { return face_; }
    const std::string& Path() const { return path_; }

private:
    FontFace() = default;
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_Face face_ = nullptr;
    int pixelSize_ = 0;
    std::string path_;
};

} // namespace Engine
