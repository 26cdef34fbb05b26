#pragma once
// Reuses short-lived effect objects (earn numbers, flying coins) made from "Prefab/<name>"
// templates: a recycled object waits, hidden, under its name until the next Get of that
// template hands it out again. The pool never destroys anything and has no size limit.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/TemplateNode.h"
#include "game/base/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ObjectPool : public Singleton<ObjectPool> {
public:
    // Makes the scene object "Pool" that recycled objects wait under.
    void Init();

    // An object of the template, active, under `parent` (the pool's object when none is
    // given); isResetPos zeroes its local position and rotation. nullptr when the template
    // is missing. The leading path of the last two forms is not used.
    engine::GameObject* Get(std::string_view name, engine::Transform& parent, bool isResetPos);
    engine::GameObject* Get(std::string_view name, bool isResetPos);
    engine::GameObject* Get(std::string_view path, std::string_view name, engine::Transform& parent,
                            bool isResetPos);
    engine::GameObject* Get(std::string_view path, std::string_view name, bool isResetPos);
    engine::GameObject* GetGO(std::string_view path, std::string_view name,
                              engine::Transform& parent, bool isResetPos);

    // Hidden and kept for the next Get of its name; isResetParent moves it under the pool's
    // object (keeping its world position). An object already waiting is not added twice.
    engine::GameObject& Recycle(engine::GameObject& obj, bool isResetParent);

    engine::Transform& GetTrans();
    // Forgets the waiting objects and the templates without destroying anything.
    void Clear();

    // Waiting objects by their name (template name + "(Clone)").
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> poolDic;
    // Templates loaded so far, by template name.
    std::map<std::string, std::shared_ptr<const engine::TemplateNode>, std::less<>> GODic;
    engine::Ref<engine::GameObject> poolTrans;

private:
    friend class Singleton<ObjectPool>;
    ObjectPool();

    engine::GameObject* TakeWaiting(const std::string& key);
    std::shared_ptr<const engine::TemplateNode> Template(const std::string& name);
};

}  // namespace game
