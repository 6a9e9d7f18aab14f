#include "app/programa.h"

#include "core/MDIPrinc.h"
#include "core/aperturas.h"
#include "core/aperturas_dialogos.h"
#include "core/aperturas_utilidades.h"
#include "core/arranque.h"
#include "core/frmConfGral.h"
#include "core/impuestos.h"
#include "documents/menu_numeracion.h"
#include "masters/actualiza_maestros.h"
#include "masters/frmImpu.h"
#include "masters/frmMonedas.h"
#include "masters/perfiles.h"
#include "platform/ui/teclas.h"
#include "workshop/actualiza_taller.h"

#include <QApplication>

namespace programa {

namespace {

// What core reaches of the later folders: the menu's windows by key, and
// the login's and the load's places.
void enlazaCarpetas() {
    aperturas::registra(arranque::kAbreConfGral, [] { frmConfGral::Abre(); });
    aperturas::registra(arranque::kAbreMonedas, [] { frmMonedas::Entrar(); });
    aperturas::registra(arranque::kAbreImpuestos, [] { frmImpu::Entrar(); });
    documentos::registraAperturasNumeracion();
    // Utilities, help, the start-up windows and the background picture.
    aperturas::registraUtilidades();
    registraAperturasDialogosComunes();

    arranque::Enganches& e = arranque::enganches();
    e.compruebaAcceso = [](const QString& nombre, const QString& tecleado) {
        const frmVendedores::ResultadoAcceso r = frmVendedores::compruebaAcceso(nombre, tecleado);
        return arranque::Acceso{r.aceptado, r.perfil};
    };
    e.iniciaSinUsuarios = [] { frmVendedores::iniciaSinUsuarios(); };
    e.iniciaSesion = [](const QString& nombre, const QString& perfil) { frmVendedores::iniciaSesion(nombre, perfil); };
    e.estableceMonedas = [] { frmMonedas::Establece_Valores(); };

    MDIPrinc::fijaPermiso(&frmVendedores::Tiene_Permiso);
}

}  // namespace

void prepara() {
    QApplication::setApplicationName(QStringLiteral("Ostrevane"));
    // The program ends by its own steps only: a cancelled login, or the
    // main window's close with its question and shutdown copy.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::instalaFiltroTeclas();
    // The later folders' steps of the login upgrade, and its tax reload.
    maestros::registraActualizaciones();
    taller::registraActualizaciones();
    Basico::registraPasoImpuestos();
    frmVendedores::reiniciaSesion();

    enlazaCarpetas();
    arranque::fijaCiclo();
}

}  // namespace programa
