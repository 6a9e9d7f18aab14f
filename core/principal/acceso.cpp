/*
 * Takes the login from finding the data folder to showing the main window, returning each failure
 * as a db::Resultado for the caller to show. The user and profile are left in
 * Basico::Usuario_Actual and Perfil_Actual, which later permission checks read. Password check and
 * session start run through arranque::enganches(). With or without users, the way in ends in
 * Muestra_Principal, whose own load does nothing once Carga_Principal has run.
 */
#include "core/principal/acceso.h"

#include "core/datos/ConfGralEstado.h"
#include "core/principal/MDIPrinc.h"
#include "core/datos/actualiza.h"
#include "core/principal/arranque.h"
#include "core/datos/bases.h"
#include "core/basico/estado.h"
#include "core/datos/rutas.h"
#include "platform/db/base.h"
#include "platform/files/ficheros.h"

#include <QDir>

namespace acceso {

db::Resultado Fija_Carpeta_Datos() {
    const QString datos = confGralEstado().Ruta_Servidor();
    // No server path counts as success and leaves the current folder alone.
    if (datos.isEmpty())
        return db::Resultado::bien();
    // No separator is added, so the path must end in one: "/datos/" gives "/datos/ostrevane".
    if (!ficheros::existe(Basico::Ruta_Fichero(datos + arranque::kFicheroPrograma)))
        return db::Resultado::fallo(arranque::kSinServidor, datos);
    if (!QDir::setCurrent(Basico::carpetaDatos()))
        return db::Resultado::fallo(arranque::kSinServidor, Basico::carpetaDatos());
    return db::Resultado::bien();
}

db::Resultado Actualiza_Bases() {
    const esquema::InformeActualizacion informe = esquema::Actualiza();
    if (informe.avisos.isEmpty())
        return db::Resultado::bien();
    return db::Resultado::fallo(informe.avisos.join(QLatin1Char('\n')));
}

Usuarios Lee_Usuarios() {
    Usuarios u;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta()) {
        // A failed result keeps sinUsuarios() false, although the list is empty.
        u.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer la lista de usuarios"));
        return u;
    }
    const db::Filas filas = ventas.consulta(QStringLiteral("SELECT Nombre FROM Vendedores"));
    if (!filas.ok) {
        u.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer la lista de usuarios"));
        return u;
    }
    for (const db::Fila& f : filas)
        if (!f.esNulo(0))
            u.nombres.append(f.valor(0).toString());
    return u;
}

void Inicia_Sin_Usuarios() {
    Basico::Usuario_Actual.clear();
    Basico::Perfil_Actual.clear();
    if (arranque::enganches().iniciaSinUsuarios)
        arranque::enganches().iniciaSinUsuarios();
    arranque::Muestra_Principal();
}

void Carga_Principal() {
    principal().Carga();
}

db::Resultado Valida(const QString& nombre, const QString& tecleado) {
    // A file nothing here makes; a failed delete changes nothing the login needs.
    ficheros::borra(Basico::Ruta_Fichero(QStringLiteral("System.mdb")));
    arranque::Acceso acceso;
    // With an empty name or an unset hook, acceso keeps its default, aceptado false, and is
    // refused below.
    if (!nombre.isEmpty() && arranque::enganches().compruebaAcceso)
        acceso = arranque::enganches().compruebaAcceso(nombre, tecleado);
    if (!acceso.aceptado)
        return db::Resultado::fallo(arranque::kPasswordNoValido);
    // Set before the session hook and the window, since both may depend on who is logged in.
    Basico::Usuario_Actual = nombre;
    Basico::Perfil_Actual = acceso.perfil;
    if (arranque::enganches().iniciaSesion)
        arranque::enganches().iniciaSesion(nombre, acceso.perfil);
    arranque::Muestra_Principal();
    // Runs after the profile is set; it only hides, so entries the load hid stay hidden.
    principal().Muestra_Opciones();
    return db::Resultado::bien();
}

}  // namespace acceso
