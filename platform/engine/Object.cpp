#include "platform/engine/Object.h"

namespace engine {

namespace {
int64_t nextInstanceId = 0;  // ids only need to be unique within the process
}

Object::Object() : token_(std::make_shared<ObjectToken>()), id_(++nextInstanceId) {
    token_->object = this;
}

Object::~Object() {
    token_->object = nullptr;
}

}  // namespace engine
