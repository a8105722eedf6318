/*
 * Lets handles learn that an object is gone: they share a token, which the object's destructor
 * blanks and the last holder deletes.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace engine {

Lifeline::Lifeline(const Object* object) {
  if (!object) return;
  Token*& token = object->_life._token;
  // The 1 counts the object's own handle, so the first outside one makes it 2.
  if (!token) token = new Token{{}, const_cast<Object*>(object), 1};
  _token = token;
  ++_token->holders;
}

Lifeline::~Lifeline() {
  if (_token && --_token->holders == 0) delete _token;
}

Object::~Object() {
  if (_life._token) _life._token->object = nullptr;
}

void ThrowEmptyReference() { throw std::logic_error("an empty reference was followed"); }

}  // namespace engine
