// The least of an X session manager (XSMP), for the end-to-end tests: it
// listens, prints the SESSION_MANAGER address its clients need on the first
// line of standard output, and at "logout" on standard input ends the
// session as a desktop's log-out does: SaveYourself (global, shutdown, no
// interaction) to every client, then Die to each once it has saved. It
// prints what happens, one word a line: registered, saved, gone, and the
// restart command each client registers.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::set<SmsConn> gClients; // the test's own program: one state, one place

void Say(const char* word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn conn, SmPointer, char*)
{
    char* id = SmsGenerateClientID(conn);
    std::string fallback = "1zorvane-test-client";
    SmsRegisterClientReply(conn, id ? id : fallback.data());
    std::free(id);
    gClients.insert(conn);
    Say("registered");
    return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int)
{
    SmsInteract(conn);
}
void InteractDone(SmsConn, SmPointer, Bool)
{
}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool)
{
}
void SaveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}
void SaveYourselfDone(SmsConn conn, SmPointer, Bool)
{
    Say("saved");
    SmsDie(conn);
}
// The ICE connection under it is closed when its end is read.
void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    gClients.erase(conn);
    SmsCleanUp(conn);
    Say("gone");
}
// The restart command a client registers, on one line: "restart", then
// each of its words after a tab.
void SetProperties(SmsConn, SmPointer, int count, SmProp** props)
{
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(props[i]->name, SmRestartCommand) == 0) {
            std::string line = "restart";
            for (int v = 0; v < props[i]->num_vals; ++v)
                line.append("\t").append(static_cast<const char*>(props[i]->vals[v].value),
                                         static_cast<std::size_t>(props[i]->vals[v].length));
            Say(line.c_str());
        }
        SmFreeProperty(props[i]);
    }
    std::free(props);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    cb->register_client.callback = RegisterClient;
    cb->interact_request.callback = InteractRequest;
    cb->interact_done.callback = InteractDone;
    cb->save_yourself_request.callback = SaveYourselfRequest;
    cb->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    cb->save_yourself_done.callback = SaveYourselfDone;
    cb->close_connection.callback = CloseConnection;
    cb->set_properties.callback = SetProperties;
    cb->delete_properties.callback = DeleteProperties;
    cb->get_properties.callback = GetProperties;
    return 1;
}

// Clients on this machine's local sockets only, the only address printed.
Bool LocalOnly(char* host)
{
    return host && (std::strncmp(host, "local/", 6) == 0 || std::strncmp(host, "unix/", 5) == 0);
}

void IgnoreIoError(IceConn)
{
} // a client gone is seen by the loop; the default handler would exit

} // namespace

int main()
{
    char error[256] = "";
    IceSetIOErrorHandler(IgnoreIoError);
    if (!SmsInitialize("zorvane-test", "1.0", NewClient, nullptr, LocalOnly, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error) || count == 0) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    std::string address;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], LocalOnly);
        char* one = IceGetListenConnectionString(listeners[i]);
        if (LocalOnly(one)) {
            if (!address.empty())
                address += ',';
            address += one;
        }
        std::free(one);
    }
    Say(address.c_str());

    std::vector<IceConn> connections;
    for (;;) {
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn c : connections)
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        const std::size_t polled = connections.size(); // those accepted below are read next time round
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents) {
            char line[64] = "";
            if (!std::fgets(line, sizeof line, stdin))
                return 0; // the test has ended
            if (std::strncmp(line, "logout", 6) == 0)
                for (SmsConn c : gClients)
                    SmsSaveYourself(c, SmSaveBoth, True, SmInteractStyleNone, False);
        }
        for (int i = 0; i < count; ++i)
            if (fds[1 + i].revents) {
                IceAcceptStatus status;
                if (IceConn c = IceAcceptConnection(listeners[i], &status)) {
                    while (IceConnectionStatus(c) == IceConnectPending &&
                           IceProcessMessages(c, nullptr, nullptr) == IceProcessMessagesSuccess) {}
                    if (IceConnectionStatus(c) == IceConnectAccepted)
                        connections.push_back(c);
                    else
                        IceCloseConnection(c);
                }
            }
        std::vector<IceConn> open;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            IceConn c = connections[i];
            const IceProcessMessagesStatus status = i < polled && fds[1 + count + i].revents
                                                        ? IceProcessMessages(c, nullptr, nullptr)
                                                        : IceProcessMessagesSuccess;
            if (status == IceProcessMessagesConnectionClosed)
                continue; // freed by the library
            if (status == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(c, False);
                IceCloseConnection(c);
                continue;
            }
            open.push_back(c);
        }
        connections = open;
    }
}
