/*
 * Makes the file attribute flags, the folder and file classes and the file manager's types known
 * to the engine's registry. Templates are registered once per concrete argument, under a
 * written-out name, and tied by GenericOf to the name of their generic form.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/files/Directory.h"
#include "framework/services/files/DirectoryInfo.h"
#include "framework/services/files/File.h"
#include "framework/services/files/FileAttributes.h"
#include "framework/services/files/FileManager.h"

namespace Kestrune {

void RegisterFileTypes(Engine::Registry& registry) {
    registry
        .Enum<Io::FileAttributes>(ENGINE_ENUM_NAMES(ReadOnly, Hidden, System, Directory, Archive, Device, Normal, Temporary,
                                                    SparseFile, ReparsePoint, Compressed, Offline, NotContentIndexed, Encrypted))
        .FlagsEnum();
    registry.Enum<Io::Directory::SearchOption>(ENGINE_ENUM_NAMES(AllDirectories, TopDirectoryOnly));
    registry.Class<Io::File>();
    registry.Class<Io::Directory>();
    registry.Class<Io::DirectoryInfo>();
    registry.Class<FileManager>();
    registry.Enum<FileManager::OperationState>(ENGINE_ENUM_NAMES(Active, Complete, Failed, Exception, Done, Cancelled, Released));
    // The names follow the .NET reflection form: `1 counts the type parameters and the brackets
    // hold the argument. The same text is repeated in the generic definition below, so the two
    // must change together.
    registry.Class<ManagedObject<FileManager>>("Kestrune.ManagedObject`1[Kestrune.FileManager]")
        .GenericOf<FileManager>("Kestrune.ManagedObject`1");
    registry.Class<FileManager::Operation<>>("Kestrune.FileManager+Operation");
    // The open form has no C++ type to register, so it is described by name and kind.
    registry.GenericDefinition("Kestrune.FileManager+Operation`1", Engine::TypeKind::Class,
                               {"Kestrune.ManagedObject`1[Kestrune.FileManager]"});
    registry.Class<FileManager::Operation<FileManager::Bytes>>("Kestrune.FileManager+Operation`1[System.Byte[]]")
        .GenericOf<FileManager::Bytes>("Kestrune.FileManager+Operation`1");
}

} // namespace Kestrune
