#pragma once

#include <vector>

#include "Gameplay/Taggable/TagNames.h"

namespace Gameplay::Taggable {

// The tags of one actor: the Taggable component of a real actor, the VirtualTaggable of a hidden one.
class ITaggable {
public:
    virtual ~ITaggable() = default;
    // The tags that are on, in the order they were first added.
    virtual std::vector<TagNames> CurrentTags() const = 0;
    virtual bool IsTag(TagNames tag) const = 0;
    // True when the tag was off and is now on.
    virtual bool AddTag(TagNames tag) = 0;
    // True when the tag was on and is now off.
    virtual bool RemoveTag(TagNames tag) = 0;
    virtual void SetViewScale(float scale) = 0;
};

// The tags of a hidden actor: no scene object, no actions, and None is stored like any tag.
class VirtualTaggable final : public ITaggable {
public:
    std::vector<TagNames> CurrentTags() const override { return _currentTags; }
    bool IsTag(TagNames tag) const override;
    bool AddTag(TagNames tag) override;
    bool RemoveTag(TagNames tag) override;
    void SetViewScale(float /*scale*/) override {}

private:
    std::vector<TagNames> _currentTags;
};

}  // namespace Gameplay::Taggable
