/*
 * Evaluates a curve through timed nodes. The constructor sorts the nodes once; each evaluation
 * then picks the two neighbours around the requested time, rescales the time to that pair and
 * hands both nodes to SplineHelper::Hermite. All evaluators go through FindSegment, so value and
 * gradient at one time come from the same segment. The search relies on the order set up by the
 * constructor, and no method here changes the nodes afterwards.
 */
#include "framework/services/maths/HermiteSpline3.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/services/maths/SplineHelper.h"

namespace Kestrune::Maths {

const HermiteSpline3::NodeComparerByNormalisedTime HermiteSpline3::comparer{};

int HermiteSpline3::NodeComparerByNormalisedTime::Compare(const Node& x, const Node& y) const {
    if (x.NormalisedTime() < y.NormalisedTime()) return -1;
    if (x.NormalisedTime() > y.NormalisedTime()) return 1;
    return 0;
}

HermiteSpline3::HermiteSpline3(const std::vector<Node>& nodes) {
    nodesSortedByTime.reserve(nodes.size());
    for (const Node& node : nodes) {
        // The length has to be summed before the sort, while back() is still the previous node in
        // the caller's order. A single node or an empty list leaves it at 0.
        if (!nodesSortedByTime.empty()) length += Engine::Vector3::Distance(nodesSortedByTime.back().Value(), node.Value());
        nodesSortedByTime.push_back(node);
    }
    std::sort(nodesSortedByTime.begin(), nodesSortedByTime.end(),
              [](const Node& a, const Node& b) { return comparer.Compare(a, b) < 0; });
}

Engine::Vector3 HermiteSpline3::CalculateValue(float normalisedTime) const {
    const Segment segment = FindSegment(normalisedTime);
    return SplineHelper::Hermite::CalculateValue(segment.first->Value(), segment.first->Gradient(), segment.second->Value(),
                                                 segment.second->Gradient(), segment.time);
}

Engine::Vector3 HermiteSpline3::CalculateGradient(float normalisedTime) const {
    const Segment segment = FindSegment(normalisedTime);
    return SplineHelper::Hermite::CalculateGradient(segment.first->Value(), segment.first->Gradient(), segment.second->Value(),
                                                    segment.second->Gradient(), segment.time);
}

void HermiteSpline3::CalculateValueAndGradient(float normalisedTime, Engine::Vector3& value, Engine::Vector3& gradient) const {
    const Segment segment = FindSegment(normalisedTime);
    value = SplineHelper::Hermite::CalculateValue(segment.first->Value(), segment.first->Gradient(), segment.second->Value(),
                                                  segment.second->Gradient(), segment.time);
    gradient = SplineHelper::Hermite::CalculateGradient(segment.first->Value(), segment.first->Gradient(), segment.second->Value(),
                                                        segment.second->Gradient(), segment.time);
}

// The returned pointers aim into nodesSortedByTime, so a segment must not outlive the spline.
HermiteSpline3::Segment HermiteSpline3::FindSegment(float normalisedTime) const {
    const Node* node1 = nullptr;
    const Node* node2 = nullptr;
    FindNodesForNormalisedTime(normalisedTime, node1, node2);
    return {node1, node2, CalculateRenormalisedTime(normalisedTime, *node1, *node2)};
}

void HermiteSpline3::FindNodesForNormalisedTime(float normalisedTime, const Node*& node1, const Node*& node2) const {
    const std::size_t count = nodesSortedByTime.size();
    if (count < 2)
        throw Engine::InvalidOperationException("A spline needs at least two nodes to be evaluated; it has " + Engine::Text::ToString(count) + ".");
    // Times at or beyond either end skip the search, but the time itself is not clamped: with the
    // first nodes at 0 and 0.4, a time of -0.2 becomes -0.5 within the segment.
    if (normalisedTime <= 0.0f) {
        node1 = &nodesSortedByTime[0];
        node2 = &nodesSortedByTime[1];
        return;
    }
    if (normalisedTime >= 1.0f) {
        node1 = &nodesSortedByTime[count - 2];
        node2 = &nodesSortedByTime[count - 1];
        return;
    }
    const int index = FindNodeIndex(normalisedTime);
    // Index 0 means the time is at or before the first node, which has no predecessor to start a
    // segment.
    if (index < 1)
        throw Engine::InvalidOperationException("The spline has no segment at normalised time " + Engine::Text::ToString(normalisedTime) +
                                                ": its first node lies at " +
                                                Engine::Text::ToString(nodesSortedByTime[0].NormalisedTime()) + ".");
    node1 = &nodesSortedByTime[static_cast<std::size_t>(index - 1)];
    node2 = &nodesSortedByTime[static_cast<std::size_t>(index)];
}

int HermiteSpline3::FindNodeIndex(float normalisedTime) const {
    // Only the probe's time is compared; the zero vectors just complete the node.
    const Node probe(Engine::Vector3::zero(), Engine::Vector3::zero(), normalisedTime);
    int low = 0;
    int high = static_cast<int>(nodesSortedByTime.size()) - 1;
    // With nodes at 0, 0.4 and 1, a time of 0.7 first meets 0.4 and moves low to 2, then meets 1
    // and moves high to 1. The loop ends with low = 2, so the segment runs from node 1 to node 2
    // and the time within it is 0.3 / 0.6 = 0.5. A time of exactly 0.4 returns 1 and is the end of
    // the segment before it.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int order = comparer.Compare(nodesSortedByTime[static_cast<std::size_t>(middle)], probe);
        if (order == 0) return middle;
        if (order < 0) low = middle + 1;
        else high = middle - 1;
    }
    // `low` is the first later node; past the end the last segment extrapolates.
    return std::min(low, static_cast<int>(nodesSortedByTime.size()) - 1);
}

float HermiteSpline3::CalculateRenormalisedTime(float normalisedTime, const Node& node1, const Node& node2) {
    return (normalisedTime - node1.NormalisedTime()) / (node2.NormalisedTime() - node1.NormalisedTime());
}

} // namespace Kestrune::Maths
