#pragma once
// The data-file writer: a live scene object and everything below it as an in-memory document of the
// data-file form (see DataFileReader.h), so that a copy is made by reading it again. Only stored
// members are written. References to objects of the hierarchy become {"ref": id} (components by
// index, {"component": n}); references to anything else (assets, objects elsewhere) become
// {"external": n}, an index into the objects handed back, so the copy keeps them. Rotations are
// written as quaternions, so a copy has exactly the original's pose.

#include "engine/scene/DataFileReader.h"

namespace Engine {

class SceneObject;

/// Writes live objects as data documents (see the top of this header).
class DataFileWriter {
public:
    /// The document of `root` and its descendants; `externals` receives the outside objects it names.
    /// InvalidOperationException for an object graph nested deeper than the data files allow.
    static DataDocument WriteHierarchy(const SceneObject& root, ExternalObjects& externals);
};

} // namespace Engine
