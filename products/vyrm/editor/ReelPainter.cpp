/*
 * Turns the reel in an image sized in physical pixels, then copies that image to the screen pixel
 * for pixel. PixelSquare works out size and place, and turned does the rotation. draw rotates
 * afresh at each call, while drawAtFullSpeed rotates only when the kept frame doesn't have the
 * right size.
 */
#include "products/vyrm/editor/ReelPainter.h"

namespace kivo::vyrm
{
namespace
{
/** Where the reel lands on the screen. It is rounded as a filmstrip is, to stay concentric with the glow. */
struct PixelSquare
{
    // 100 points at scale 1.5 give an inset of 18 and a side of 150 - 36 = 114 pixels. Taking off
    // 0.01 keeps a tiny float error from adding a pixel.
    PixelSquare(juce::Graphics& g, int sideInPoints)
        : scale(g.getInternalContext().getPhysicalPixelScaleFactor()), inset(std::round(ReelPainter::margin * scale)),
          side(static_cast<int>(std::ceil(static_cast<float>(sideInPoints) * scale - 0.01f) - 2.0f * inset))
    {}

    void copy(juce::Graphics& g, const juce::Image& image) const
    {
        const juce::Graphics::ScopedSaveState state(g);
        g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);
        g.drawImageTransformed(image, juce::AffineTransform::translation(inset, inset).scaled(1.0f / scale));
    }

    float scale;
    float inset;
    int side;
};
} // namespace

void ReelPainter::draw(juce::Graphics& g, int side, float angle, float opacity) const
{
    const PixelSquare square(g, side);
    square.copy(g, turned(square.side, angle, opacity));
}

void ReelPainter::drawAtFullSpeed(juce::Graphics& g, int side, float angle)
{
    constexpr float step = juce::degreesToRadians<float>(stepDegrees);
    // An angle of 124 degrees is step 31, and 31 % 30 = 1, so it reuses the picture for 4 degrees.
    const auto index = static_cast<std::size_t>(juce::roundToInt(angle / step)) % fullSpeedFrames.size();

    const PixelSquare square(g, side);
    juce::Image& frame = fullSpeedFrames[index];
    // An empty frame has width 0, so it is drawn on first use. It takes the step's own angle, not
    // the caller's, so that it suits later calls.
    if (frame.getWidth() != square.side) frame = turned(square.side, static_cast<float>(index) * step, fullOpacity);
    square.copy(g, frame);
}

juce::Image ReelPainter::turned(int sideInPixels, float angle, float opacity) const
{
    juce::Image image(juce::Image::ARGB, sideInPixels, sideInPixels, true);
    const auto area = image.getBounds().toFloat();
    const auto fitted = juce::RectanglePlacement().getTransformToFit(reelImage.getBounds().toFloat(), area);

    juce::Graphics g(image);
    g.setOpacity(opacity);
    g.drawImageTransformed(reelImage, fitted.rotated(angle, area.getCentreX(), area.getCentreY()));
    return image;
}
} // namespace kivo::vyrm
