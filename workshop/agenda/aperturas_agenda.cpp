/*
 * Ties the agenda window to two openers: the menu entry opens it directly, while the start-up one
 * first asks Inicia_Agenda() whether it should.
 */
#include "workshop/agenda/aperturas_agenda.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "workshop/agenda/frmAgenda.h"

namespace aperturasAgenda {

void registraAperturasAgenda() {
    aperturas::registra(QStringLiteral("mnuAgenda"), [] { frmAgenda::Entrar(); });
    aperturas::registra(arranque::kAbreAgenda, [] {
        if (frmAgenda::Inicia_Agenda())
            frmAgenda::Entrar();
    });
}

}  // namespace aperturasAgenda
