#include "template/idle/data/TemplateDataManager.h"

#include "engine/lang/Exception.h"

namespace Template {

void TemplateDataManager::LoadRemoteData(Engine::Action<>) {
    throw Engine::NotImplementedException();
}

} // namespace Template
