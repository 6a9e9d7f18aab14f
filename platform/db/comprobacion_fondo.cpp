#include "platform/db/comprobacion_fondo.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace db {

namespace {

struct Comprobacion {
    std::mutex cerrojo;
    std::condition_variable hecha;
    std::thread hilo;
    // The file under guard: from the start of a check until a sound verdict.
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    bool guardado = false;
    bool enCurso = false;
    std::optional<Diagnostico> veredicto;
    quint64 vez = 0;  // which check a verdict handed on belongs to
    // Read by every commit without the lock: whether any file is guarded.
    std::atomic<bool> algunoGuardado{false};

    // Waits for the thread, outside the lock.
    void unirHilo() {
        if (hilo.joinable())
            hilo.join();
    }
    ~Comprobacion() { unirHilo(); }
};

Comprobacion& comprobacion() {
    static Comprobacion c;
    return c;
}

}  // namespace

void compruebaEnFondo(const QString& ruta, AlComprobar alTerminar) {
    Comprobacion& c = comprobacion();
    c.unirHilo();
    struct stat info {};
    const bool conocido = ::stat(QFile::encodeName(ruta).constData(), &info) == 0;
    quint64 vez = 0;
    {
        const std::lock_guard cerrojo(c.cerrojo);
        vez = ++c.vez;
        c.enCurso = true;
        c.veredicto.reset();
        c.guardado = conocido;
        c.dispositivo = info.st_dev;
        c.nodo = info.st_ino;
        c.algunoGuardado = conocido;
    }
    // Not back before the check holds its shared lock: a commit of ours
    // then waits for that lock before its hook waits for the verdict. One
    // that took its exclusive lock first would keep the check from reading.
    struct Listo {
        std::mutex cerrojo;
        std::condition_variable avisado;
        bool bloqueada = false;
    };
    const auto listo = std::make_shared<Listo>();
    c.hilo = std::thread([&c, ruta, vez, alTerminar = std::move(alTerminar), listo] {
        // The check's connection is closed (its shared lock let go) before
        // any waiting commit hears the verdict.
        const Diagnostico d = diagnostica(ruta, true, [&listo] {
            const std::lock_guard l(listo->cerrojo);
            listo->bloqueada = true;
            listo->avisado.notify_all();
        });
        {
            const std::lock_guard cerrojo(c.cerrojo);
            c.veredicto = d;
            c.enCurso = false;
            if (d.sana()) {
                c.guardado = false;
                c.algunoGuardado = false;
            }
        }
        c.hecha.notify_all();
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || !alTerminar)
            return;
        QMetaObject::invokeMethod(
            app,
            [&c, vez, d, alTerminar] {
                {
                    const std::lock_guard cerrojo(c.cerrojo);
                    if (vez != c.vez)
                        return;  // forgotten, or another check since
                }
                alTerminar(d);
            },
            Qt::QueuedConnection);
    });
    std::unique_lock l(listo->cerrojo);
    listo->avisado.wait(l, [&listo] { return listo->bloqueada; });
}

EstadoComprobacion estadoComprobacion() {
    Comprobacion& c = comprobacion();
    const std::lock_guard cerrojo(c.cerrojo);
    if (c.enCurso)
        return EstadoComprobacion::EnCurso;
    if (!c.veredicto)
        return EstadoComprobacion::Ninguna;
    return c.veredicto->sana() ? EstadoComprobacion::Sana : EstadoComprobacion::Danada;
}

std::optional<Diagnostico> esperaComprobacion() {
    Comprobacion& c = comprobacion();
    std::unique_lock cerrojo(c.cerrojo);
    c.hecha.wait(cerrojo, [&c] { return !c.enCurso; });
    return c.veredicto;
}

void olvidaComprobacion() {
    Comprobacion& c = comprobacion();
    (void)esperaComprobacion();
    c.unirHilo();
    const std::lock_guard cerrojo(c.cerrojo);
    ++c.vez;
    c.veredicto.reset();
    c.guardado = false;
    c.algunoGuardado = false;
}

bool puedeConfirmarEn(const char* ruta) {
    Comprobacion& c = comprobacion();
    // A schema without a file (TEMP, memory) is no one's to guard.
    if (!c.algunoGuardado.load() || !ruta || !*ruta)
        return true;
    std::unique_lock cerrojo(c.cerrojo);
    if (!c.guardado)
        return true;
    // Once the file is not found sound the program is ending: nothing more
    // is written, into it or into any other (a copy put in its place
    // belongs to the program started again on it).
    if (!c.enCurso)
        return false;
    struct stat info {};
    if (::stat(ruta, &info) != 0 || info.st_dev != c.dispositivo || info.st_ino != c.nodo)
        return true;  // another file
    c.hecha.wait(cerrojo, [&c] { return !c.enCurso; });
    return !c.guardado;
}

}  // namespace db
