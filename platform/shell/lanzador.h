#pragma once
// Who really starts programs and opens documents. Everything in the shell
// layer goes through the one launcher installed here, so tests install a
// recording one (LanzadorGrabacion) and check what would have been started
// without starting anything.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace shell {

// A program to start: its absolute path and its arguments, passed to it as
// they are (no shell ever reads them). An empty folder keeps ours.
struct Orden {
    QString programa;
    QStringList argumentos;
    QString carpetaTrabajo;

    bool operator==(const Orden&) const = default;
};

class Lanzador {
public:
    virtual ~Lanzador() = default;
    // Starts the program and returns at once; false, with the reason in
    // `error`, when it did not start.
    virtual bool arranca(const Orden& orden, QString* error) = 0;
    // Opens a document or an address with the program the desktop has for it.
    virtual bool abre(const QUrl& direccion, QString* error) = 0;
};

// The real one: QProcess::startDetached and QDesktopServices::openUrl.
class LanzadorSistema : public Lanzador {
public:
    bool arranca(const Orden& orden, QString* error) override;
    bool abre(const QUrl& direccion, QString* error) override;
};

// The launcher in force; the real one until another is installed.
Lanzador& lanzador();
// Installs a launcher (nullptr puts the real one back); returns the old one.
std::unique_ptr<Lanzador> instalaLanzador(std::unique_ptr<Lanzador> nuevo);

}  // namespace shell
