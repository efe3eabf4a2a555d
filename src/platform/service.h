#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/run_store.h"

namespace lumora {

namespace detail {
template <class Interface>
struct ServiceSlot {
  std::unique_ptr<Interface> service;
};
}  // namespace detail

// Makes a `Form` the run's implementation of `Interface`, in place of any earlier one.
template <class Interface, class Form = Interface, class... Args>
Form& Provide(Args&&... args) {
  auto form = std::make_unique<Form>(std::forward<Args>(args)...);
  Form& provided = *form;
  PerRun<detail::ServiceSlot<Interface>>().service = std::move(form);
  return provided;
}

// The run's implementation of `Interface`, or null before one is provided.
template <class Interface>
Interface* FindService() {
  return PerRun<detail::ServiceSlot<Interface>>().service.get();
}

template <class Interface>
Interface& Service() {
  const auto& service = PerRun<detail::ServiceSlot<Interface>>().service;
  if (!service) throw std::logic_error(std::string("no service ") + typeid(Interface).name());
  return *service;
}

}  // namespace lumora
