#include "documents/tickets/logo_ticket.h"

#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "documents/tickets/ajustes_ticket.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/files/rutas.h"
#include "platform/vb/numeros.h"

namespace tickets {

QString ficheroLogo(int modo, const QString& serieOFichero) {
    QString nombre;
    if (modo == int(ModoLogo::Ticket))
        nombre = nombreFichero(kLogoTicket, serieOFichero);
    else if (modo == int(ModoLogo::Etiqueta) && ficheros::nombreSeguro(serieOFichero))
        nombre = serieOFichero;
    return nombre.isEmpty() ? QString() : Basico::rutaExistente(nombre);
}

bool leeLogo(const QString& ruta, int modo, LogoTicket& logo) {
    logo = LogoTicket{};
    if (ruta.isEmpty() || !ficheros::existe(ruta))
        return false;
    ficheros::LectorAjustes f(ruta);
    if (!f.abierto())
        return false;
    auto numero = [&f] { return vb::Val(f.leeLinea().trimmed()); };
    logo.ruta = f.leeLinea();
    logo.inicio = numero();
    logo.ancho = numero();
    if (modo == int(ModoLogo::Etiqueta))
        logo.inicioY = numero();
    logo.alto = numero();
    return true;
}

bool grabaLogo(const QString& ruta, int modo, const LogoTicket& logo) {
    if (ruta.isEmpty() || (modo != int(ModoLogo::Ticket) && modo != int(ModoLogo::Etiqueta)))
        return false;
    ficheros::EscritorAjustes f(ruta);
    f.imprime(logo.ruta);
    f.imprime(Basico::Numero_SQL(logo.inicio));
    f.imprime(Basico::Numero_SQL(logo.ancho));
    if (modo == int(ModoLogo::Etiqueta))
        f.imprime(Basico::Numero_SQL(logo.inicioY));
    f.imprime(Basico::Numero_SQL(logo.alto));
    return f.cierra();
}

LogoTicket LogoTicket::lee(const QString& serie) {
    LogoTicket r;
    (void)leeLogo(ficheroLogo(int(ModoLogo::Ticket), serie), int(ModoLogo::Ticket), r);
    return r;
}

QString Ruta_Logotipo(const QString& Serie) {
    return LogoTicket::lee(Serie).ruta;
}

double Inicio_Logotipo(const QString& Serie) {
    return LogoTicket::lee(Serie).inicio;
}

double Ancho_Logotipo(const QString& Serie) {
    return LogoTicket::lee(Serie).ancho;
}

double Alto_Logotipo(const QString& Serie) {
    return LogoTicket::lee(Serie).alto;
}

}  // namespace tickets
