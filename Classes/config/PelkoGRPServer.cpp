// The configuration facade: the singleton and its forwarding to the HTTP service.
#include "config/PelkoGRPServer.h"

PelkoGRPServer* PelkoGRPServer::instance() {
    // Kept by this one reference for the life of the process, never autoreleased.
    static PelkoGRPServer* const shared = [] {
        auto* server = new PelkoGRPServer();
        server->init();
        return server;
    }();
    return shared;
}

void PelkoGRPServer::setAdDelegate(PelkoServiceDelegate* delegate) {
    service_->setDelagate(delegate);
}

void PelkoGRPServer::gameImplementationAPI(const std::string& key, const std::string& email,
                                           const std::string& token) {
    requests_.push_back({key, email, token});
    service_->makeGameImplementationCall(key, email, token);
}
