#pragma once
// "Tipo de menús": which front end the main window shows, kept in
// conf_diseno.ini of the data folder (one line: 1 the ribbon, 0 the classic
// menus, as a printed number). The choice is read once per run, while the
// main window loads; a new choice applies from the next start.
//
// Shown through ui::dialogos().modal("frmDiseno", ...): a test answers 1 or
// 0 for an accept of that design (nothing for Esc), or acts on the window.

#include "core/dialogos/dialogo_enter.h"

#include <QString>
#include <QVariant>
#include <optional>

class QRadioButton;
class QPushButton;

inline const QString kFicheroDiseno = QStringLiteral("conf_diseno.ini");
// Narrower screens always get the classic menus, without a question.
constexpr int kAnchoMinimoCinta = 15360;  // twips

struct frmDisenoEstado {
    int iDiseno = 1;  // shown and chosen in the dialog: 1 ribbon, 0 classic
};

namespace diseno {
// The stored design: nothing when the file is missing; else the leading
// number of line 1, rounded half to even. A line that is no number or is
// neither 0 nor 1 reads 0, and a file that is not a plain file or cannot
// be read too; `aviso` then names the file (and the line).
struct Leido {
    std::optional<int> valor;
    QString aviso;
};
Leido lee();
// Writes `valor` as the only line of the file at `ruta` (a folder that is
// not the data folder: the benchmark's, the manual's); never over
// something that is not a plain file. None, or why it was not written.
std::optional<QString> grabaEn(const QString& ruta, int valor);
// The same into the data folder; false with the reason.
bool graba(int valor, QString* motivo);
}  // namespace diseno

class frmDiseno : public DialogoEnter {
    Q_OBJECT
public:
    explicit frmDiseno(QWidget* padre = nullptr);

    static frmDisenoEstado& estado();
    // The start-up decision for a screen `anchoPantalla` twips wide: the
    // ribbon when the screen is wide enough and the file holds 1; with no
    // file the user chooses now (Elige_Diseno).
    static bool Diseno_Moderno(int anchoPantalla);
    // Shows the dialog with the stored design selected; whether the ribbon
    // is chosen (or kept, after Esc) afterwards.
    static bool Elige_Diseno();

    void prepara();
    // Accept: stores the selected design and closes; a file that cannot be
    // written says so and keeps the dialog open.
    void Graba_Diseno();
    QVariant respuesta() const { return m_grabado; }

    QRadioButton* optModerno() const { return m_moderno; }
    QRadioButton* optClasico() const { return m_clasico; }
    QPushButton* pctAceptar() const { return m_aceptar; }
    QPushButton* pctSalir() const { return m_salir; }

    void teclaAceptar() override { Graba_Diseno(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRadioButton* m_moderno = nullptr;
    QRadioButton* m_clasico = nullptr;
    QPushButton* m_aceptar = nullptr;
    QPushButton* m_salir = nullptr;
    QVariant m_grabado;
};
