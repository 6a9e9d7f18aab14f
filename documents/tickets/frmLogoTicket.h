#pragma once
// "Configuración del logotipo": the picture at the head of a graphic ticket
// (mode 1, the series' LogoTicket file) or of a label face (mode 2, the
// label designer's own file, with a vertical start as well), with where it
// starts and its size. Aceptar (F6) writes the file whole and closes, or
// says why it could not and stays; Salir (Esc) leaves the file as it was.
// The path changes only through the picture chooser ("Ruta Logotipo").
//
// Shown through ui::dialogos().modal("frmLogoTicket", ...): tests act on
// the prepared window and answer its respuesta() (true when saved).
//
// The graphic ticket reads the values through the readers of logo_ticket.h,
// never through this window.

#include "documents/diseno/receptor_foto.h"
#include "documents/tickets/logo_ticket.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

class frmLogoTicket : public QDialog, public ui::ConTeclas, public ReceptorFoto {
    Q_OBJECT
public:
    explicit frmLogoTicket(QWidget* padre = nullptr);

    // Mode 1: the ticket logo of the series `Serie_O_Fichero`; mode 2: the
    // label logo kept in the data-folder file of that name (a bare file
    // name). Returns when the dialog has closed; true when it saved.
    static bool Entrar(const QString& Serie_O_Fichero, int iMision_Entrada);

    void prepara(const QString& Serie_O_Fichero, int iMision_Entrada);
    QVariant respuesta() const { return m_guardado; }

    void Acepta_Logotipo();
    void Cancela() { reject(); }
    // The picture chooser on the current path.
    void Elige_Logo();

    void teclaAceptar() override { Acepta_Logotipo(); }
    void teclaCerrar() override { Cancela(); }

    void fijaRutaLogo(const QString& ruta) override;
    void quitaRutaLogo() override { fijaRutaLogo(QString()); }

    QPushButton* Command1 = nullptr;
    QLabel* lblRuta = nullptr;
    QLineEdit* txtIniX = nullptr;
    QLineEdit* txtAncho = nullptr;
    QLineEdit* txtIniY = nullptr;
    QLineEdit* txtAlto = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;

private:
    void Lee_Logotipo();
    // The values typed, or none after telling which box is wrong.
    bool valoresTecleados(tickets::LogoTicket& logo);

    QString m_destino;  // Destino_Logo
    int m_modo = 0;     // Modo_Logo
    QLabel* m_lblIniY = nullptr;
    bool m_guardado = false;
};
