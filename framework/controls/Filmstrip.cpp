/*
 * Draws parts of a picture at the screen's own resolution. drawFrame and drawFitted turn their
 * request into a rectangle of source pixels and a target area, and drawRegion has resampled make
 * an image of the exact physical size, which it then copies. getImage decodes an embedded PNG on
 * first use. The decoded picture and the last drawn image are mutable, so the const drawing
 * methods can fill them.
 */
#include "framework/controls/Filmstrip.h"

#include <png.h>

namespace kivo
{
namespace
{
/** Straight into the image. JUCE's reader goes through a second buffer, which doubles the time for a long strip. */
juce::Image decode(const void* png, int sizeInBytes)
{
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reader, png, static_cast<std::size_t>(sizeInBytes))) return {};

    // The output format has to be chosen between the two read calls. These byte orders are those
    // of JUCE's software pixels, so libpng can write straight into the image.
    const bool hasAlpha = (reader.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    reader.format = hasAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;

    // The software type guarantees plain memory to decode into. The image is not cleared, as the
    // read overwrites it; if the read fails, the image is dropped.
    juce::Image image(hasAlpha ? juce::Image::ARGB : juce::Image::RGB, static_cast<int>(reader.width),
                      static_cast<int>(reader.height), false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
    if (!png_image_finish_read(&reader, nullptr, pixels.data, pixels.lineStride, nullptr)) return {};

    // libpng delivers straight alpha, while JUCE's ARGB pixels are premultiplied. Four-byte pixels
    // leave no padding between rows, so the image can be walked as a single run.
    if (hasAlpha)
        std::for_each_n(reinterpret_cast<juce::PixelARGB*>(pixels.data), pixels.width * pixels.height,
                        [](juce::PixelARGB& pixel) { pixel.premultiply(); });
    return image;
}

juce::Image decodeOnce(const void* png, int sizeInBytes)
{
    // The address of the data is the key, so the PNG must stay in place, unchanged, for as long as
    // the cache may be asked for it.
    const auto key = static_cast<juce::int64>(reinterpret_cast<std::uintptr_t>(png));
    juce::Image image = juce::ImageCache::getFromHashCode(key);
    if (image.isNull())
    {
        image = decode(png, sizeInBytes);
        juce::ImageCache::addImageToCache(image, key);
    }
    return image;
}
} // namespace

Filmstrip::Filmstrip(juce::Image stripToUse, Direction directionToUse)
    : decoded(std::move(stripToUse)), direction(directionToUse)
{}

Filmstrip::Filmstrip(const void* pngData, int sizeInBytes, Direction directionToUse)
    : png(pngData), pngSize(sizeInBytes), direction(directionToUse)
{}

const juce::Image& Filmstrip::getImage() const
{
    // If decoding fails the image stays null, and the next call tries again.
    if (decoded.isNull() && png != nullptr) decoded = decodeOnce(png, pngSize);
    return decoded;
}

int Filmstrip::getFrameCount(juce::Rectangle<int> area) const
{
    // Keeps the divisions below from dividing by zero.
    if (area.isEmpty()) return 1;

    const auto frame = area * pixelsPerPoint;
    // An area 40 points high takes frames of 80 pixels, so a strip 8080 pixels high holds 101. A
    // missing picture gives 0, which is raised to 1 so that the clamp in drawFrame has a valid
    // range.
    return std::max(1, direction == Direction::vertical ? getImage().getHeight() / frame.getHeight()
                                                        : getImage().getWidth() / frame.getWidth());
}

void Filmstrip::drawFrame(juce::Graphics& g, int index, juce::Rectangle<int> area) const
{
    index = std::clamp(index, 0, getFrameCount(area) - 1);

    // Frames are counted from the strip's origin, wherever the area lies in the control. For an
    // area 40 points high, frame 3 starts at pixel 240.
    const auto first = area.withZeroOrigin() * pixelsPerPoint;
    const auto frame = direction == Direction::vertical ? first.withY(index * first.getHeight())
                                                        : first.withX(index * first.getWidth());
    drawRegion(g, frame, area.toFloat());
}

void Filmstrip::drawProportion(juce::Graphics& g, float proportion, juce::Rectangle<int> area) const
{
    drawFrame(g, static_cast<int>(static_cast<float>(getFrameCount(area) - 1) * proportion), area);
}

void Filmstrip::drawFitted(juce::Graphics& g, juce::Rectangle<float> area) const
{
    const juce::RectanglePlacement centred(juce::RectanglePlacement::centred);
    drawRegion(g, getImage().getBounds(), centred.appliedTo(getImage().getBounds().toFloat(), area));
}

void Filmstrip::drawRegion(juce::Graphics& g, juce::Rectangle<int> pixels, juce::Rectangle<float> area) const
{
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Rounds up to whole physical pixels, with a little slack for float error: 44.001 gives 44,
    // but 44.5 gives 45.
    const auto onScreen = [scale](float points) { return static_cast<int>(std::ceil(points * scale - 0.01f)); };
    const int width = onScreen(area.getWidth()), height = onScreen(area.getHeight());

    // Pixels outside the picture are dropped, and those that remain still fill the whole area.
    pixels = pixels.getIntersection(getImage().getBounds());
    if (pixels.isEmpty() || width <= 0 || height <= 0) return;

    // At low quality the renderer snaps an unscaled image to whole pixels and copies it.
    const juce::Graphics::ScopedSaveState state(g);
    g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);
    // The image is already in physical pixels, so scaling by the inverse cancels the context's own
    // scale.
    g.drawImageTransformed(resampled(pixels, width, height),
                           juce::AffineTransform::scale(1.0f / scale).translated(area.getPosition()));
}

// Remembers one result, keyed by source rectangle and output size. The reference holds until the
// next call with a different key replaces the image.
const juce::Image& Filmstrip::resampled(juce::Rectangle<int> pixels, int width, int height) const
{
    if (pixels != lastPixels || width != lastDrawn.getWidth() || height != lastDrawn.getHeight())
    {
        // Cutting the frame out first keeps its neighbours from bleeding in, and the coordinates small.
        lastDrawn = getImage().getClippedImage(pixels).rescaled(width, height, juce::Graphics::highResamplingQuality);
        lastPixels = pixels;
    }
    return lastDrawn;
}
} // namespace kivo
