#include "spy.hpp"
