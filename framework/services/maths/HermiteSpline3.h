#pragma once
// A spline of 3D points over a normalised time, made of cubic Hermite segments between nodes
// sorted by time; each node's gradient is its tangent, used unscaled. Times at or below 0 evaluate
// the first segment, at or above 1 the last, times past the last node extrapolate the last segment.
// Evaluation needs at least two nodes and a segment for the time: a time after 0 but not after
// the first node (when that lies after 0) has none, and both cases throw InvalidOperationException.

#include <vector>

#include "engine/math/Vector3.h"

namespace Kestrune::Maths {

/// See the top of this header.
class HermiteSpline3 {
public:
    /// A point of the spline with its tangent and its place in time (immutable).
    class Node {
    public:
        Node(const Engine::Vector3& value, const Engine::Vector3& gradient, float normalisedTime)
            : value_(value), gradient_(gradient), normalisedTime_(normalisedTime) {}

        const Engine::Vector3& Value() const { return value_; }
        const Engine::Vector3& Gradient() const { return gradient_; }
        float NormalisedTime() const { return normalisedTime_; }

    private:
        Engine::Vector3 value_;
        Engine::Vector3 gradient_;
        float normalisedTime_;
    };

    /// Orders nodes by normalised time.
    struct NodeComparerByNormalisedTime {
        /// -1 when x lies earlier, 1 when later, 0 otherwise.
        int Compare(const Node& x, const Node& y) const;
    };

    /// Takes the nodes in the given order, sums the polyline length in that order, then sorts them by
    /// time (unstably: nodes at equal times end in no fixed order).
    explicit HermiteSpline3(const std::vector<Node>& nodes);

    /// The length of the polyline through the nodes in the order given, not of the curve.
    float Length() const { return length; }
    /// The nodes in time order.
    std::vector<Node>::const_iterator begin() const { return nodesSortedByTime.begin(); }
    std::vector<Node>::const_iterator end() const { return nodesSortedByTime.end(); }

    Engine::Vector3 CalculateValue(float normalisedTime) const;
    Engine::Vector3 CalculateGradient(float normalisedTime) const;
    void CalculateValueAndGradient(float normalisedTime, Engine::Vector3& value, Engine::Vector3& gradient) const;

private:
    static const NodeComparerByNormalisedTime comparer;

    /// The segment's nodes and the time within it.
    struct Segment {
        const Node* first;
        const Node* second;
        float time;
    };
    Segment FindSegment(float normalisedTime) const;
    /// The two nodes of the segment for the time; throws when there is none.
    void FindNodesForNormalisedTime(float normalisedTime, const Node*& node1, const Node*& node2) const;
    /// Bisection: the index of a node at exactly that time, else of the first later node, else the last index.
    int FindNodeIndex(float normalisedTime) const;
    static float CalculateRenormalisedTime(float normalisedTime, const Node& node1, const Node& node2);

    std::vector<Node> nodesSortedByTime;
    float length = 0.0f;
};

} // namespace Kestrune::Maths
