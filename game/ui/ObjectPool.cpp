/*
 * Hands out effect objects by template name, reusing recycled ones before making new ones. The
 * four Get forms lead to GetGO, which first asks TakeWaiting and otherwise instantiates the
 * template cached by Template. Recycle files an object under its current name, the same "(Clone)"
 * key GetGO looks up, so a caller must not rename an object it means to recycle.
 */
#include "game/ui/ObjectPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TemplateInstantiate.h"
#include "engine/ui/TemplateLibrary.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/ui/UiComponentTypes.h"

namespace game {

ObjectPool::ObjectPool() {
    // Done before the pool can instantiate a template, whose nodes may need these component types.
    RegisterUiComponentTypes();
}

void ObjectPool::Init() {
    poolTrans = &engine::Scene::CreateGameObject("Pool");
}

engine::Transform& ObjectPool::GetTrans() {
    // Asked for before Init (a test, a view made early): the pool's object is made then.
    if (!poolTrans) Init();
    return poolTrans->transform();
}

engine::GameObject* ObjectPool::Get(std::string_view name, engine::Transform& parent,
                                    bool isResetPos) {
    return GetGO({}, name, parent, isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view name, bool isResetPos) {
    return GetGO({}, name, GetTrans(), isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view name,
                                    engine::Transform& parent, bool isResetPos) {
    return GetGO(path, name, parent, isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, bool isResetPos) {
    return GetGO(path, name, GetTrans(), isResetPos);
}

engine::GameObject* ObjectPool::GetGO(std::string_view /*path*/, std::string_view name,
                                      engine::Transform& parent, bool isResetPos) {
    const std::string templateName(name);
    const std::string key = templateName + "(Clone)";
    engine::GameObject* object = TakeWaiting(key);
    if (object) {
        // The world position survives the move, so without isResetPos a reused object appears
        // where it last was.
        object->SetParent(&parent.gameObject(), true);
    } else {
        const auto node = Template(templateName);
        if (!node) return nullptr;
        object = &engine::Instantiate(*node, &parent.gameObject(), "Prefab/" + templateName);
    }
    // Recycle files by name, so the key is set on new and reused objects alike: "Coin" waits as
    // "Coin(Clone)".
    object->SetName(key);
    if (isResetPos) {
        object->transform().SetLocalPosition({});
        object->transform().SetLocalRotationZ(0.0f);
    }
    object->SetActive(true);
    return object;
}

// Takes the oldest waiting object first; an emptied list stays in the map.
engine::GameObject* ObjectPool::TakeWaiting(const std::string& key) {
    auto found = poolDic.find(key);
    if (found == poolDic.end()) return nullptr;
    auto& waiting = found->second;
    // Objects destroyed while they waited are dropped on the way.
    while (!waiting.empty()) {
        engine::GameObject* first = waiting.front().get();
        waiting.erase(waiting.begin());
        if (first) return first;
    }
    return nullptr;
}

std::shared_ptr<const engine::TemplateNode> ObjectPool::Template(const std::string& name) {
    if (auto found = GODic.find(name); found != GODic.end()) return found->second;
    const auto asset = LocalAssetMgr::Instance().Load_Prefab(name);
    if (!asset) return nullptr;
    auto node = engine::TemplateLibrary::Load(asset->path);
    // Failures are not cached, so a missing template is looked up again on the next Get.
    if (node) GODic.emplace(name, node);
    return node;
}

engine::GameObject& ObjectPool::Recycle(engine::GameObject& obj, bool isResetParent) {
    auto& waiting = poolDic[obj.name()];
    const engine::Ref<engine::GameObject> ref(obj);
    // Handing one object out twice would put two effects on the same object.
    if (std::find(waiting.begin(), waiting.end(), ref) == waiting.end()) waiting.push_back(ref);
    // Otherwise it waits hidden under its present parent.
    if (isResetParent) obj.SetParent(&GetTrans().gameObject(), true);
    obj.SetActive(false);
    return obj;
}

// Waiting objects stay in the scene, hidden, but are no longer handed out; poolTrans is kept.
void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
}

}  // namespace game
