/*
 * Finds, reads and writes a logo's settings file in one of two layouts, ticket or label.
 * ficheroLogo turns the mode and a series or file name into a path; leeLogo and grabaLogo then
 * work from the same declaration for that mode. The line names tie declaraLogo, logoDe and
 * grabaLogo together, so a name changed in one has to change in all three.
 */
#include "documents/tickets/logo_ticket.h"

#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "documents/tickets/ajustes_ticket.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>

namespace tickets {

// An empty result means there is no file to use, as with an unknown mode or a label name that
// nombreSeguro refuses; leeLogo and grabaLogo both return false for it.
QString ficheroLogo(int modo, const QString& serieOFichero) {
    QString nombre;
    if (modo == int(ModoLogo::Ticket))
        nombre = nombreFichero(kLogoTicket, serieOFichero);
    else if (modo == int(ModoLogo::Etiqueta) && ficheros::nombreSeguro(serieOFichero))
        nombre = serieOFichero;
    return nombre.isEmpty() ? QString() : Basico::rutaExistente(nombre);
}

namespace {

ficheros::DeclaracionAjustes declaraLogo(bool etiqueta) {
    using ficheros::TipoAjuste;
    ficheros::DeclaracionAjustes d{etiqueta ? QStringLiteral("logo.eti") : kLogoTicket + QStringLiteral(".ini"), {}};
    d.lineas = {{QStringLiteral("logotipo"), TipoAjuste::Texto, QString()},
                {QStringLiteral("inicio horizontal"), TipoAjuste::Numero, 0.0},
                {QStringLiteral("ancho"), TipoAjuste::Numero, 0.0}};
    // The vertical start goes between "ancho" and "alto", which makes "alto" the fourth line of a
    // ticket logo and the fifth of a label logo.
    if (etiqueta)
        d.lineas.append({QStringLiteral("inicio vertical"), TipoAjuste::Numero, 0.0});
    d.lineas.append({QStringLiteral("alto"), TipoAjuste::Numero, 0.0});
    return d;
}

}  // namespace

const ficheros::DeclaracionAjustes& declaracionLogo(int modo) {
    static const ficheros::DeclaracionAjustes ticket = declaraLogo(false), etiqueta = declaraLogo(true);
    return modo == int(ModoLogo::Etiqueta) ? etiqueta : ticket;
}

LogoTicket logoDe(const ficheros::ValoresAjustes& v, int modo) {
    LogoTicket logo;
    logo.ruta = v.texto(QStringLiteral("logotipo"));
    logo.inicio = v.numero(QStringLiteral("inicio horizontal"));
    logo.ancho = v.numero(QStringLiteral("ancho"));
    if (modo == int(ModoLogo::Etiqueta))
        logo.inicioY = v.numero(QStringLiteral("inicio vertical"));
    logo.alto = v.numero(QStringLiteral("alto"));
    return logo;
}

bool leeLogo(const QString& ruta, int modo, LogoTicket& logo, QString* aviso) {
    // Resetting first means that a false return leaves a default logo, not the caller's old
    // values.
    logo = LogoTicket{};
    if (aviso)
        aviso->clear();
    if (ruta.isEmpty())
        return false;
    // A copy, because the shared declaration is constant and carries a fixed name, while this one
    // takes the name of the file being read.
    ficheros::DeclaracionAjustes d = declaracionLogo(modo);
    d.fichero = QFileInfo(ruta).fileName();
    const ficheros::LecturaAjustes l = ficheros::leeAjustes(d, ruta);
    // A file that cannot be read at all is named by the save, which refuses it.
    if (aviso)
        *aviso = l.avisos.join(u'\n');
    if (!l.existe || l.error)
        return false;
    logo = logoDe(l.valores, modo);
    return true;
}

bool grabaLogo(const QString& ruta, int modo, const LogoTicket& logo) {
    if (ruta.isEmpty() || (modo != int(ModoLogo::Ticket) && modo != int(ModoLogo::Etiqueta)))
        return false;
    ficheros::ValoresAjustes v;
    v.fija(QStringLiteral("logotipo"), logo.ruta);
    v.fija(QStringLiteral("inicio horizontal"), logo.inicio);
    v.fija(QStringLiteral("ancho"), logo.ancho);
    if (modo == int(ModoLogo::Etiqueta))
        v.fija(QStringLiteral("inicio vertical"), logo.inicioY);
    v.fija(QStringLiteral("alto"), logo.alto);
    // grabaAjustes gives a true value on failure, hence the negation: true from here means the
    // file was written.
    return !ficheros::grabaAjustes(declaracionLogo(modo), v, ruta);
}

}  // namespace tickets
