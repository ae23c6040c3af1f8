#pragma once
// Questions about what the device has installed, for choosing a payment flow.
//
//     const bool useNativeApp = isAlipayMethod && Device::isAlipayInstalled();

namespace ostrel {

class Device {
public:
    // Whether the Alipay application can take a payment here: never on desktop systems; on phones, whether
    // the URL opener can open "alipays://". A failure of that question is thrown to the caller.
    static bool isAlipayInstalled();
};

} // namespace ostrel
