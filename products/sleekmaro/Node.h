#pragma once

namespace kivo::sleekmaro
{
/** The handles of the threshold curve from left to right, numbered as the "Selected Node" parameter stores them. */
enum class Node
{
    none = -1,
    lowShelf,
    leftPeak,
    center,
    rightPeak,
    highShelf
};

inline bool isPeak(Node node)
{
    return node == Node::leftPeak || node == Node::rightPeak;
}
} // namespace kivo::sleekmaro
