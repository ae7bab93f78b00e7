#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kivo::fonts
{
/** A face as Windows has loaded it, set on the line that other systems give it. Windows reads a taller line from some
    faces, which would shrink their letters and move them off centre. */
class RemeasuredTypeface final : public juce::Typeface
{
public:
    RemeasuredTypeface(Ptr systemFace, float ascentInEm, float descentInEm)
        : Typeface(systemFace->getName(), systemFace->getStyle()), face(std::move(systemFace)),
          emSize(1.0f / (ascentInEm + descentInEm)), ascent(ascentInEm * emSize),
          scale(emSize / face->getHeightToPointsFactor())
    {}

    float getAscent() const override { return ascent; }
    float getDescent() const override { return 1.0f - ascent; }
    float getHeightToPointsFactor() const override { return emSize; }
    float getStringWidth(const juce::String& text) override { return face->getStringWidth(text) * scale; }

    void getGlyphPositions(const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& offsets) override
    {
        face->getGlyphPositions(text, glyphs, offsets);
        for (float& offset : offsets)
            offset *= scale;
    }

    bool getOutlineForGlyph(int glyph, juce::Path& outline) override
    {
        const bool found = face->getOutlineForGlyph(glyph, outline);
        outline.applyTransform(juce::AffineTransform::scale(scale));
        return found;
    }

    /** A height of zero keeps JUCE from stretching small letters to whole pixels, which it does not do on Linux. */
    juce::EdgeTable* getEdgeTableForGlyph(int glyph, const juce::AffineTransform& transform, float) override
    {
        return Typeface::getEdgeTableForGlyph(glyph, transform, 0.0f);
    }

private:
    const Ptr face;
    const float emSize, ascent; ///< In heights of the line.
    const float scale;
};
} // namespace kivo::fonts
